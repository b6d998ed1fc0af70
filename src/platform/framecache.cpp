#include "platform/framecache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"
#include "platform/screen.h"
#include "platform/video.h"
#include "platform/windowcopy.h"

PresentCountRecord LastPresentCount{};

namespace {

constexpr int CellCount = ScreenColumns * ScreenRows;

// The framebuffer-object calls of EXT_framebuffer_object, looked up in each context.
struct FramebufferCallsRecord {
    PFNGLGENFRAMEBUFFERSEXTPROC Gen;
    PFNGLDELETEFRAMEBUFFERSEXTPROC Delete;
    PFNGLBINDFRAMEBUFFEREXTPROC Bind;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC AttachTexture;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC Status;
    PFNGLISFRAMEBUFFEREXTPROC IsFramebuffer;
    // EXT_framebuffer_blit's copy, where the context has it: the kept picture reaches
    // the window as a plain copy of pixels, with none of a textured quad's set-up.
    PFNGLBLITFRAMEBUFFEREXTPROC Blit;
};

// What the kept picture was drawn for; when any of it changes, every cell is drawn again.
struct KeptLayoutRecord {
    GLint ViewportWidth, ViewportHeight;
    uint8_t Glyph;
    uint16_t LogicalWidth, LogicalHeight, OffsetX, OffsetY;
    bool operator==(const KeptLayoutRecord&) const = default;
};

// One cell as the picture holds it: glyph, colour, and the recording marker's glyph
// and colour drawn over it (0 and 0, which draw nothing, where there is none).
using HeldCells = std::array<uint32_t, CellCount>;

// Cells from Left to Right and Top to Bottom, both included.
struct CellAreaRecord {
    int Left, Top, Right, Bottom;
};

// A few rectangles copy the scattered changes of a frame (the player's surroundings,
// a person far off, the mouse cell) with fewer pixels than the one rectangle around
// them all; but each copy is a round trip to the window system, which waits for the
// server to copy and answer. On the software renderer a round trip costs about as much
// as copying a third of a million pixels (more than a whole 640x400 window), and several times
// that when the machine is busy and the server waits for a core. So changes share a
// rectangle unless that would add more pixels than a round trip costs: the size of the
// cells decides, not their number.
constexpr int MaxCopies = 8;
constexpr int JoinedPixels = 320000;

// What the window has not yet been given of the picture in its back buffer.
struct PendingCopyRecord {
    bool Whole;  // the whole window: after a full draw, or when the window was exposed again
    int Count;
    CellAreaRecord Areas[MaxCopies];
};

struct KeptPictureRecord {
    SDL_GLContext Context;  // the context the names below belong to
    bool Unavailable;       // that context has no usable framebuffer object
    FramebufferCallsRecord Calls;
    GLuint Framebuffer, Texture;
    KeptLayoutRecord Layout;
    bool Stale;  // the next frame draws every cell
    HeldCells Held;
    // The picture is the window's own back buffer, never swapped: each frame copies the
    // cells it changed into the window (platform/windowcopy.h), where the context can.
    bool InBackBuffer;
    PendingCopyRecord Pending;
};

KeptPictureRecord Kept{};
bool UnavailableLogged = false;  // the fallback is written to the log once a run
int ChangedCells[CellCount];      // this frame's changed cells, by index column by column

template <typename Call>
bool LookUp(Call& call, const char* name) {
    call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
    return call != nullptr;
}

bool LoadFramebufferCalls(FramebufferCallsRecord& c) {
    if (!SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object")) return false;
    bool found = LookUp(c.Gen, "glGenFramebuffersEXT");
    found = LookUp(c.Delete, "glDeleteFramebuffersEXT") && found;
    found = LookUp(c.Bind, "glBindFramebufferEXT") && found;
    found = LookUp(c.AttachTexture, "glFramebufferTexture2DEXT") && found;
    found = LookUp(c.Status, "glCheckFramebufferStatusEXT") && found;
    found = LookUp(c.IsFramebuffer, "glIsFramebufferEXT") && found;
    if (!SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit") || !LookUp(c.Blit, "glBlitFramebufferEXT")) c.Blit = nullptr;
    return found;
}

void DeleteNames() {
    if (Kept.Framebuffer) Kept.Calls.Delete(1, &Kept.Framebuffer);
    if (Kept.Texture) glDeleteTextures(1, &Kept.Texture);
    Kept.Framebuffer = Kept.Texture = 0;
}

// A texture of the viewport's size as the framebuffer's colour; false when OpenGL
// will not draw into it.
bool CreateNames(GLint width, GLint height) {
    glGenTextures(1, &Kept.Texture);
    glBindTexture(GL_TEXTURE_2D, Kept.Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, FontTexture);
    Kept.Calls.Gen(1, &Kept.Framebuffer);
    Kept.Calls.Bind(GL_FRAMEBUFFER_EXT, Kept.Framebuffer);
    Kept.Calls.AttachTexture(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, Kept.Texture, 0);
    bool complete = Kept.Calls.Status(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    Kept.Calls.Bind(GL_FRAMEBUFFER_EXT, 0);
    if (!complete) DeleteNames();
    return complete;
}

KeptLayoutRecord CurrentLayout() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3], GlyphWidth, LogicalWidth, LogicalHeight, ScreenOffsetX, ScreenOffsetY};
}

// A new context (or the first): the old names died with the old one.
void AdoptContext() {
    Kept = {};
    Kept.Context = GLContext;
    Kept.InBackBuffer = WindowCopyAvailable();
    Kept.Stale = true;
    Kept.Unavailable = !Kept.InBackBuffer && !LoadFramebufferCalls(Kept.Calls);
}

bool SayUnavailable() {
    if (!UnavailableLogged) AppendLog("Framebuffer objects unavailable: every cell is drawn each frame.");
    UnavailableLogged = true;
    return false;
}

// The framebuffer object of this context at the viewport's size, made or remade as needed.
bool KeptPictureReady() {
    if (!GLContext) return false;
    if (Kept.Context != GLContext) AdoptContext();
    if (Kept.Unavailable) return SayUnavailable();
    KeptLayoutRecord layout = CurrentLayout();
    if (Kept.InBackBuffer) {
        if (!(layout == Kept.Layout)) Kept.Stale = true;
        Kept.Layout = layout;
        return true;
    }
    // A framebuffer this context does not know was lost with an earlier context: its
    // names may mean other objects now, so they are dropped, not deleted.
    bool lost = Kept.Framebuffer && !Kept.Calls.IsFramebuffer(Kept.Framebuffer);
    if (lost) Kept.Framebuffer = Kept.Texture = 0;
    bool resized = layout.ViewportWidth != Kept.Layout.ViewportWidth || layout.ViewportHeight != Kept.Layout.ViewportHeight;
    if (!Kept.Framebuffer || resized) {
        DeleteNames();
        if (!CreateNames(layout.ViewportWidth, layout.ViewportHeight)) {
            Kept.Unavailable = true;
            return SayUnavailable();
        }
        Kept.Stale = true;
    }
    if (!(layout == Kept.Layout)) Kept.Stale = true;
    Kept.Layout = layout;
    return true;
}

void WantedCells(HeldCells& wanted) {
    for (int x = 0; x < ScreenColumns; x++)
        for (int y = 0; y < ScreenRows; y++)
            wanted[x * ScreenRows + y] = ScreenBuffer[x][y].Glyph | ScreenBuffer[x][y].Colour << 8;
    OverlayCellRecord overlay[3];
    int count = FrameOverlayCells(overlay);
    for (int i = 0; i < count; i++) {
        const OverlayCellRecord& o = overlay[i];
        if (o.X < ScreenColumns && o.Y < ScreenRows) wanted[o.X * ScreenRows + o.Y] |= o.Glyph << 16 | o.Colour << 24;
    }
}

uint8_t CellGlyph(uint32_t held) { return held & 255; }
uint8_t CellColour(uint32_t held) { return (held >> 8) & 255; }

// The quads of a cell's glyphs over its ground, the recording marker's included.
int GlyphQuads(uint32_t held) {
    int quads = CellSendsGlyph(CellGlyph(held)) ? 1 : 0;
    return held >> 16 ? quads + CellQuadCount(CellColour(held >> 16), CellGlyph(held >> 16)) : quads;
}

int8_t HeldGround(uint32_t held) { return CellGround(CellColour(held), CellGlyph(held)); }

// The grounds of the changed cells, the cleared colour among them.
void ChangedGrounds(int count, const HeldCells& wanted, GroundGridRecord& grounds) {
    for (auto& row : grounds.Cells)
        for (int8_t& cell : row) cell = NoGroundQuad;
    for (int i = 0; i < count; i++) {
        int cell = ChangedCells[i];
        grounds.Cells[cell % ScreenRows][cell / ScreenRows] = HeldGround(wanted[cell]);
    }
}

// A frame that would send at least as many quads for its changed cells as for every
// cell, most of the screen being new, is drawn straight into the window as without a
// kept picture: drawing it into the picture would cost the showing quad on top.
// A frame that changed fewer than half the cells never is: on a screen mostly blank
// (the flight view, whose scroll moves every star and ship) a whole draw sends few
// quads, yet it clears and shows every pixel of the window, which costs a software
// renderer more than the few hundred cells that moved.
constexpr int FewCells = CellCount / 2;

bool CheaperStraight(int count, const HeldCells& wanted) {
    if (count < FewCells) return false;
    GroundGridRecord grounds;
    for (int i = 0; i < CellCount; i++) {
        int8_t ground = HeldGround(wanted[i]);
        grounds.Cells[i % ScreenRows][i / ScreenRows] = ground == ClearedGround ? NoGroundQuad : ground;
    }
    int every = CountGroundRuns(grounds);
    for (uint32_t held : wanted) every += GlyphQuads(held);
    ChangedGrounds(count, wanted, grounds);
    int changed = CountGroundRuns(grounds);
    for (int i = 0; i < count; i++) changed += GlyphQuads(wanted[ChangedCells[i]]);
    return changed >= every;
}

// Only the changed cells: their grounds, a run of neighbours at a time (a changed cell
// on the cleared colour is wiped, as its glyph alone would keep the old picture under
// it), then their glyphs and the recording marker.
void DrawChangedCells(int count, const HeldCells& wanted) {
    GroundGridRecord grounds;
    ChangedGrounds(count, wanted, grounds);
    DrawGroundRuns(grounds);
    BeginGlyphQuads();
    for (int i = 0; i < count; i++) {
        int cell = ChangedCells[i], x = cell / ScreenRows, y = cell % ScreenRows;
        uint32_t held = wanted[cell];
        DrawCellGlyph(x, y, CellColour(held), CellGlyph(held));
        if (held >> 16) DrawCell(x, y, CellColour(held >> 16), CellGlyph(held >> 16));
    }
    EndGlyphQuads();
    LastPresentCount.Cells = static_cast<uint16_t>(count);
}

// The kept picture over the whole viewport with a textured quad, texel for pixel.
void DrawShowingQuad() {
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, Kept.Texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(-1, -1);
    glTexCoord2f(1, 0);
    glVertex2f(1, -1);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(-1, 1);
    glEnd();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, FontTexture);
    glEnable(GL_BLEND);
}

// The kept picture into the window's back buffer, copied as it is: by a copy of its
// pixels where the context can, else by the quad. Called with the kept picture bound.
void ShowKeptPicture() {
    GLint width = Kept.Layout.ViewportWidth, height = Kept.Layout.ViewportHeight;
    Kept.Calls.Bind(Kept.Calls.Blit ? GL_DRAW_FRAMEBUFFER_EXT : GL_FRAMEBUFFER_EXT, 0);
    // Outside the viewport the window shows what a full draw's clear leaves there.
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(MainWindow, &drawableWidth, &drawableHeight);
    if (drawableWidth != width || drawableHeight != height) glClear(GL_COLOR_BUFFER_BIT);
    if (Kept.Calls.Blit) {
        // The viewport starts at the window's corner, so the copy lands where the quad would.
        Kept.Calls.Blit(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        Kept.Calls.Bind(GL_FRAMEBUFFER_EXT, 0);
    } else {
        DrawShowingQuad();
    }
    LastPresentCount.Quads++;
}

int Cells(const CellAreaRecord& a) { return (a.Right - a.Left + 1) * (a.Bottom - a.Top + 1); }

CellAreaRecord Joined(const CellAreaRecord& a, const CellAreaRecord& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// The window pixels one cell covers, as the picture is scaled into the viewport.
int CellPixels() {
    const KeptLayoutRecord& l = Kept.Layout;
    double width = static_cast<double>(l.Glyph) * l.ViewportWidth / std::max<int>(l.LogicalWidth, 1);
    double height = static_cast<double>(l.Glyph) * l.ViewportHeight / std::max<int>(l.LogicalHeight, 1);
    return std::max(1, static_cast<int>(width * height));
}

// A changed cell joins the area it adds fewest cells to when those cells cover no more
// than JoinedPixels of the window; else it starts an area of its own while there are few.
void NoteForCopy(int x, int y, int joinedCells) {
    PendingCopyRecord& p = Kept.Pending;
    CellAreaRecord cell{x, y, x, y};
    int best = -1, bestGrowth = CellCount;
    for (int i = 0; i < p.Count; i++) {
        int growth = Cells(Joined(p.Areas[i], cell)) - Cells(p.Areas[i]);
        if (growth < bestGrowth) best = i, bestGrowth = growth;
    }
    if (best >= 0 && (bestGrowth <= joinedCells || p.Count == MaxCopies)) {
        p.Areas[best] = Joined(p.Areas[best], cell);
        return;
    }
    p.Areas[p.Count++] = cell;
}

// The picture kept in the window's back buffer: the changed cells are drawn there and
// noted for the copy. A stale picture, or a frame with most cells new, is drawn whole
// by the caller, as without a kept picture, and copied whole.
bool DrawIntoBackBuffer(int count, const HeldCells& wanted) {
    if (Kept.Stale) FollowWindowBuffer();
    WholeDrawReason whole = Kept.Stale ? WholeDrawReason::Stale
                            : CheaperStraight(count, wanted) ? WholeDrawReason::MostChanged
                                                             : WholeDrawReason::None;
    Kept.Held = wanted;
    Kept.Stale = false;
    if (whole != WholeDrawReason::None) {
        LastPresentCount.WholeBecause = whole;
        Kept.Pending.Whole = true;
        return false;
    }
    if (count == 0) return true;
    DrawChangedCells(count, wanted);
    int joinedCells = JoinedPixels / CellPixels();
    for (int i = 0; i < count; i++) NoteForCopy(ChangedCells[i] / ScreenRows, ChangedCells[i] % ScreenRows, joinedCells);
    return true;
}

// The window pixels an area of cells covers, with a pixel to spare on each side for
// the rounding of a scaled picture (y runs up, as in the window).
struct PixelAreaRecord {
    int X, Y, Width, Height;
};

PixelAreaRecord AreaPixels(const CellAreaRecord& a) {
    const KeptLayoutRecord& l = Kept.Layout;
    double scaleX = static_cast<double>(l.ViewportWidth) / std::max<int>(l.LogicalWidth, 1);
    double scaleY = static_cast<double>(l.ViewportHeight) / std::max<int>(l.LogicalHeight, 1);
    auto pixel = [](double logical, double scale, int spare, int size) {
        double p = spare < 0 ? std::floor(logical * scale) : std::ceil(logical * scale);
        return std::clamp(static_cast<int>(p) + spare, 0, size);
    };
    int left = pixel(a.Left * l.Glyph + l.OffsetX, scaleX, -1, l.ViewportWidth);
    int right = pixel((a.Right + 1) * l.Glyph + l.OffsetX, scaleX, 1, l.ViewportWidth);
    int top = pixel(a.Top * l.Glyph + l.OffsetY, scaleY, -1, l.ViewportHeight);
    int bottom = pixel((a.Bottom + 1) * l.Glyph + l.OffsetY, scaleY, 1, l.ViewportHeight);
    return {left, l.ViewportHeight - bottom, right - left, bottom - top};
}

// The areas' pixels together, where they overlap counted again, as the copies would.
int PendingPixels(const PendingCopyRecord& p) {
    int pixels = 0;
    for (int i = 0; i < p.Count && i < MaxCopies; i++) {
        PixelAreaRecord a = AreaPixels(p.Areas[i]);
        pixels += a.Width * a.Height;
    }
    return pixels;
}

void CopyWholeWindow() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(MainWindow, &width, &height);
    CopyToWindow(0, 0, width, height);
    LastPresentCount.CopiedPixels = static_cast<uint32_t>(width * height);
}

}  // namespace

void ForceFullRedraw() { Kept.Stale = true; }

void ForceWholeCopy() { Kept.Pending.Whole = true; }

void ShowFrame() {
    if (!Kept.InBackBuffer || Kept.Context != GLContext) {
        SDL_GL_SwapWindow(MainWindow);
        return;
    }
    PendingCopyRecord& p = Kept.Pending;
    // Changes spread over the whole view (a scroll in flight moves every star and ship)
    // join into areas that may cover the window more than once between them: then one
    // copy of the window puts in fewer pixels, with one copy's cost.
    const KeptLayoutRecord& l = Kept.Layout;
    if (!p.Whole && PendingPixels(p) >= l.ViewportWidth * l.ViewportHeight) p.Whole = true;
    if (p.Whole) {
        CopyWholeWindow();
    } else {
        for (int i = 0; i < p.Count && i < MaxCopies; i++) {
            PixelAreaRecord a = AreaPixels(p.Areas[i]);
            CopyToWindow(a.X, a.Y, a.Width, a.Height);
            LastPresentCount.CopiedPixels += static_cast<uint32_t>(a.Width * a.Height);
        }
    }
    LastPresentCount.Copies = static_cast<uint8_t>(p.Whole ? 1 : p.Count);
    p = {};
}

bool DrawKeptPicture() {
    if (!KeptPictureReady()) return false;
    HeldCells wanted;
    WantedCells(wanted);
    int count = 0;
    for (int i = 0; i < CellCount; i++)
        if (wanted[i] != Kept.Held[i]) ChangedCells[count++] = i;
    LastPresentCount.Changed = static_cast<uint16_t>(count);
    if (Kept.InBackBuffer) return DrawIntoBackBuffer(count, wanted);
    // The picture falls behind and is drawn whole once the changes settle; the cells
    // are noted all the same, so that the next frame's count is of its own changes.
    if (CheaperStraight(count, wanted)) {
        LastPresentCount.WholeBecause = WholeDrawReason::MostChanged;
        Kept.Held = wanted;
        Kept.Stale = true;
        return false;
    }
    Kept.Calls.Bind(GL_FRAMEBUFFER_EXT, Kept.Framebuffer);
    if (Kept.Stale) {
        DrawEveryCell();
        LastPresentCount.Cells = CellCount;
        LastPresentCount.Whole = true;
        LastPresentCount.WholeBecause = WholeDrawReason::Stale;
    } else if (count > 0) {
        DrawChangedCells(count, wanted);
    }
    Kept.Held = wanted;
    Kept.Stale = false;
    ShowKeptPicture();
    return true;
}

void ReleaseKeptPicture() {
    if (Kept.Context && Kept.Context == GLContext && !Kept.Unavailable) DeleteNames();
    Kept = {};
    UnavailableLogged = false;
}
