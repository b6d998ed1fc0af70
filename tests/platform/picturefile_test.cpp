// The picture files of the quest picture editor: the lines the writer makes, what the
// reader takes and refuses, round trips, and the write that keeps the old file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/ioresult.h"
#include "platform/picturefile.h"
#include "diskfaults.h"
#include "testenv.h"

namespace fs = std::filesystem;

namespace {

PictureRecord Blank() {
    PictureRecord p;
    BlankPicture(p);
    return p;
}

// Cells n..n + count - 1 in file order.
void PaintRun(PictureRecord& p, int n, int count, uint8_t colour, uint8_t glyph) {
    for (int i = n; i < n + count; i++) p.Cells[i % QuestPictureColumns][i / QuestPictureColumns] = {glyph, colour};
}

bool SamePicture(const PictureRecord& a, const PictureRecord& b) {
    for (int x = 0; x < QuestPictureColumns; x++)
        for (int y = 0; y < QuestPictureRows; y++)
            if (a.Cells[x][y].Glyph != b.Cells[x][y].Glyph || a.Cells[x][y].Colour != b.Cells[x][y].Colour)
                return false;
    return true;
}

// A picture with one marked cell, to see that a refused file leaves it alone.
PictureRecord Marked() {
    PictureRecord p = Blank();
    PaintRun(p, 100, 1, 4, 'M');
    return p;
}

}  // namespace

TEST(PictureFile, WriterLines) {
    struct Case {
        const char* Name;
        int Start, Count;
        uint8_t Colour, Glyph;
        std::string Text;
    } cases[] = {
        {"blank", 0, 0, 0, ' ', "x3744c0 \n"},
        {"cell (1, 1) glyph 177 in white", 0, 1, 15, 177, "15\xB1\nx3743c0 \n"},
        {"last cell unlike the one before", 3743, 1, 7, 'A', "x3743c0 \n7A\n"},
        {"run across a row's end", 69, 14, 4, '#', "x69c0 \nx14c4#\nx3661c0 \n"},
        {"a line feed glyph escaped", 0, 2, 7, 10, "x2c7/10\nx3742c0 \n"},
        {"a carriage return glyph escaped", 0, 1, 7, 13, "7/13\nx3743c0 \n"},
    };
    for (const Case& c : cases) {
        PictureRecord p = Blank();
        PaintRun(p, c.Start, c.Count, c.Colour, c.Glyph);
        EXPECT_EQ(c.Text, PictureFileText(p)) << c.Name;
    }
}

TEST(PictureFile, ReaderTakesTheLinesOfTheViewer) {
    struct Case {
        const char* Name;
        std::string Text;
        int Start, Count;
        uint8_t Colour, Glyph;
    } cases[] = {
        {"single cell", "12A\n", 0, 1, 12, 'A'},
        {"run", "x5c31#\n", 0, 5, 31, '#'},
        {"empty lines move nothing", "\n\n12A\n\n", 0, 1, 12, 'A'},
        {"carriage returns dropped", "x2c0 \r\nx3c12A\r\n", 2, 3, 12, 'A'},
        {"no line feed at the end", "x3c12A", 0, 3, 12, 'A'},
        {"escaped glyph", "x2c7/10\n", 0, 2, 7, 10},
        {"short file: the rest blank", "x10c9B\n", 0, 10, 9, 'B'},
        {"a single cell past the picture is ignored", "x3743c0 \n7A\n9B\n", 3743, 1, 7, 'A'},
        {"empty file: all blank", "", 0, 0, 0, ' '},
    };
    for (const Case& c : cases) {
        PictureRecord expected = Blank();
        PaintRun(expected, c.Start, c.Count, c.Colour, c.Glyph);
        PictureRecord p = Marked();
        EXPECT_TRUE(ParsePictureText(c.Text, p)) << c.Name;
        EXPECT_TRUE(SamePicture(expected, p)) << c.Name;
    }
}

TEST(PictureFile, DamagedFilesChangeNothing) {
    const char* damaged[] = {
        "x0c7Z\n",             // a count of 0
        "256Q\n",              // a colour past 255
        "x5\n",                // a run without its "c"
        "x5c\n",               // a run without its cell
        "A\n",                 // a single byte
        "x3745c0 \n",          // a run past the cells left
        "x3744c0 \nx2c7A\n",  // a run after the last cell
        "x-3c7A\n",            // not a count
        "12A\n1 2B\n",         // a blank inside a colour
    };
    for (const char* text : damaged) {
        PictureRecord p = Marked();
        EXPECT_FALSE(ParsePictureText(text, p)) << text;
        EXPECT_TRUE(SamePicture(Marked(), p)) << text;
    }
}

TEST(PictureFile, RandomPicturesRoundTrip) {
    std::mt19937 random(65);
    for (int round = 0; round < 20; round++) {
        // Runs of random length keep both line forms and the escapes in play.
        PictureRecord p = Blank();
        for (int n = 0; n < PictureCells;) {
            int count = std::min<int>(PictureCells - n, 1 + static_cast<int>(random() % (round % 2 ? 200 : 3)));
            PaintRun(p, n, count, static_cast<uint8_t>(random() % 256), static_cast<uint8_t>(random() % 256));
            n += count;
        }
        std::string text = PictureFileText(p);
        PictureRecord back = Marked();
        ASSERT_TRUE(ParsePictureText(text, back)) << round;
        EXPECT_TRUE(SamePicture(p, back)) << round;
        EXPECT_EQ(text, PictureFileText(back)) << round;
    }
}

TEST(PictureFile, FilesAreWrittenWholeOrNotAtAll) {
    TestFolder folder(false);
    PictureRecord p = Blank();
    PaintRun(p, 0, 1, 15, 177);
    ASSERT_EQ(IoOk, WritePictureFile("pic.img", p).Code);
    EXPECT_FALSE(fs::exists("pic.img.new"));
    PictureRecord back = Blank();
    ASSERT_EQ(IoOk, ReadPictureFile("pic.img", back));
    EXPECT_TRUE(SamePicture(p, back));

    // A write that cannot finish leaves the old file as it was.
    fs::create_directory("pic.img.new");
    EXPECT_NE(IoOk, WritePictureFile("pic.img", Blank()).Code);
    EXPECT_EQ(PictureFileText(p), ReadWholeFile("pic.img"));

    EXPECT_EQ(IoFileNotFound, ReadPictureFile("none.img", back));
    WriteWholeFile("bad.img", "x0c7Z\n");
    EXPECT_EQ(IoCrcError, ReadPictureFile("bad.img", back));
    EXPECT_TRUE(SamePicture(p, back));

    // Whatever stands at the partial name, the picture goes into a file made new.
    fs::remove("pic.img.new");
    EXPECT_EQ("", WritePastEachThingInTheWay("pic.img.new", "pic.img",
                                             [&] { return WritePictureFile("pic.img", p).Code == IoOk; }));
}

// What is no picture file of this game is refused unread, the picture left as
// it was: a named pipe (whose reading would wait for a writer for ever), a
// device that never ends, a folder, and a file larger than any picture, here one
// whose first line is a whole picture and whose rest would read as cells past it.
TEST(PictureFile, WhatIsNoPictureFileIsRefusedUnread) {
    TestFolder folder(false);
    for (int kind = 0; kind < NoFileKinds; kind++) {
        SCOPED_TRACE(NoFileKindName(NoFileKind(kind)));
        MakeNoFile(NoFileKind(kind), "no.img", LargestPictureFileBytes);
        if (kind == TooLargeNoFile) {
            WriteWholeFile("no.img", "x3744c0 \n");
            fs::resize_file("no.img", LargestPictureFileBytes + 1);
        }
        PictureRecord p = Marked();
        EXPECT_EQ(IoCrcError, ReadPictureFile("no.img", p));
        EXPECT_TRUE(SamePicture(Marked(), p));
        fs::remove_all("no.img");
    }
    // The largest picture file is read.
    WriteWholeFile("big.img", "x3744c0 \n");
    fs::resize_file("big.img", LargestPictureFileBytes);
    PictureRecord p = Marked();
    EXPECT_EQ(IoOk, ReadPictureFile("big.img", p));
    EXPECT_TRUE(SamePicture(Blank(), p));
}

// Every picture of the quests that come with the game reads and writes back byte for byte.
TEST(PictureFile, ShippedPicturesWriteBackAsTheyAre) {
    fs::path folder = fs::path(QV_ASSETS_DIR) / "quests";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".img") continue;
        std::string text = ReadWholeFile(it->path());
        PictureRecord p = Blank();
        ASSERT_EQ(IoOk, ReadPictureFile(it->path().string(), p)) << it->path();
        EXPECT_EQ(text, PictureFileText(p)) << it->path();
    }
}
