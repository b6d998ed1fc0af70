/*
 * Encodes a rendered stereo mix into an Ogg Vorbis file. It opens the file, sets up a
 * variable-bitrate encoder and writes the three header packets, flushing them onto their own
 * pages. It then feeds the mix to the encoder in chunks of 1024 frames, pulls out each finished
 * block and packet, and writes pages as they fill, with a final flush at the end. WritePages
 * copies pages to the file, and SerialOf derives the stream serial number from the file name
 * alone. Write failures after setup are gathered in `ok`, so all library state is released before
 * the file closes.
 */
#include "oggfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {

// With `flush` true, pages go out even when partly filled: after the headers, so audio starts on a
// fresh page, and at the end, for the last packets. With `flush` false, only full pages are
// written. Returns false at the first short write.
bool WritePages(FILE* file, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        if (std::fwrite(page.header, 1, page.header_len, file) != static_cast<size_t>(page.header_len)) return false;
        if (std::fwrite(page.body, 1, page.body_len, file) != static_cast<size_t>(page.body_len)) return false;
    }
    return true;
}

// Hashes only the part after the last '/', so the same file name in any folder gives the same
// serial. With no '/', npos + 1 wraps to 0 and the whole path is hashed. The top bit is masked so
// the int is never negative.
int SerialOf(const std::string& path) {
    uint32_t h = 2166136261u;
    for (char c : path.substr(path.find_last_of('/') + 1)) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int>(h & 0x7FFFFFFF);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const MixBufferRecord& mix, bool mono, float quality) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const int channels = mono ? 1 : 2;
    vorbis_info info;
    vorbis_info_init(&info);
    // On failure, only `info` and the file have been set up, so only they are released.
    if (vorbis_encode_init_vbr(&info, channels, SampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        std::fclose(file);
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "musicgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, SerialOf(path));

    // Vorbis needs these three packets first, in this order: identification, comment, codebooks.
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    bool ok = WritePages(file, stream, true);

    const long frames = MixFrames(mix);
    const long chunk = 1024;
    // Each pass submits up to 1024 frames. The pass after the last frames submits 0, which ends
    // the stream, drains it, then breaks. For example, with 2500 frames the passes at 0, 1024 and
    // 2048 submit 1024, 1024 and 452, and the pass at 3072 submits 0. An empty mix ends on the
    // first pass. A failed write stops the loop early.
    for (long at = 0; ok; at += chunk) {
        long count = std::max(0L, std::min(chunk, frames - at));
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (long i = 0; i < count; i++) {
                if (mono) {
                    // Mono writes the average of the two channels.
                    buffer[0][i] = 0.5f * (mix.Left[at + i] + mix.Right[at + i]);
                } else {
                    buffer[0][i] = mix.Left[at + i];
                    buffer[1][i] = mix.Right[at + i];
                }
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // With no packet argument, the analysed block stays in the encoder for the bitrate
            // manager to turn into packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                // After a write has failed, packets are still drained from the encoder, but no
                // more pages are written.
                ok = ok && WritePages(file, stream, false);
            }
        }
        if (count <= 0) break;
    }
    // Writes the last, partly filled page, which holds the end of the stream.
    ok = ok && WritePages(file, stream, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // The result of fclose counts too, so a buffered write that fails at close is still reported.
    return std::fclose(file) == 0 && ok;
}
