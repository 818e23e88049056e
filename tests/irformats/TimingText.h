/*
 * Builds the mark/space lists a frame is tested with and writes them out as plain microseconds,
 * carrier-period counts, a learned Pronto code or a base64 Broadlink packet. Lists alternate mark
 * and space durations in microseconds, starting with a mark, and the list helpers return new
 * vectors so they compose, e.g. Joined(WithGap(frame), ShortRepeat()).
 */
#pragma once
// Test helpers that write a NEC frame's timings in the shapes the source
// formats use: microseconds, carrier periods, Pronto words, Broadlink units.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "irformats/NecTimings.h"

// Takes the list by value and appends one trailing space, 40000 µs unless another is given.
inline std::vector<double> WithGap(std::vector<double> timings, double gap = 40000)
{
    timings.push_back(gap);
    return timings;
}

inline std::vector<double> ShortRepeat()
{
    return {9000, 2250, 560, 96000};
}

inline std::vector<double> Joined(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A frame's timings with every bit mark, short space and long space (and
// the stop mark) replaced, as a receiver with a wide spread records them.
inline std::vector<double> SpreadBits(std::vector<double> frame, double mark, double zeroSpace, double oneSpace)
{
    // Indices 0 and 1 (leader mark and space) are kept; from 2 on, even indices are marks and odd
    // ones spaces, and a space over 1000 µs counts as a one, so 1690 becomes oneSpace and 560
    // becomes zeroSpace.
    for (std::size_t i = 2; i < frame.size(); ++i) {
        if (i % 2 == 0)
            frame[i] = mark;
        else
            frame[i] = frame[i] > 1000 ? oneSpace : zeroSpace;
    }
    return frame;
}

inline std::string Micros(const std::vector<double>& timings)
{
    // Truncates rather than rounds, so 560.9 prints as 560.
    std::string text;
    for (double t : timings)
        text += (text.empty() ? "" : " ") + std::to_string(static_cast<long>(t));
    return text;
}

inline std::string Periods(const std::vector<double>& timings, double frequency, const char* separator)
{
    // Rounds each timing to whole carrier periods: 560 µs at 38000 Hz is 560 × 38000 / 1e6 =
    // 21.28, written 21.
    std::string text;
    for (double t : timings)
        text += (text.empty() ? "" : separator) + std::to_string(std::lround(t * frequency / 1e6));
    return text;
}

inline std::string ProntoLearned(const std::vector<double>& once, const std::vector<double>& repeat)
{
    // The carrier word 0x6D scaled to a period in microseconds; each timing becomes its count of
    // these periods. The two length words count mark/space pairs, so a 68-timing frame gives 0022.
    const double period = 0x6D * 0.241246;
    std::string text = "0000 006D";
    char word[24];
    std::snprintf(word, sizeof word, " %04zX", once.size() / 2);
    text += word;
    std::snprintf(word, sizeof word, " %04zX", repeat.size() / 2);
    text += word;
    for (const auto* part : {&once, &repeat})
        for (double t : *part) {
            std::snprintf(word, sizeof word, " %04lX", std::lround(t / period));
            text += word;
        }
    return text;
}

inline std::string Base64(const std::string& bytes)
{
    // Three bytes make four characters; a last group of one byte ends in "==" and of two bytes in
    // "=".
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size())
            n |= static_cast<unsigned char>(bytes[i + 2]);
        text += table[n >> 18 & 63];
        text += table[n >> 12 & 63];
        text += i + 1 < bytes.size() ? table[n >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? table[n & 63] : '=';
    }
    return text;
}

inline std::string BroadlinkPacket(const std::vector<double>& timings, unsigned char type = 0x26)
{
    std::string body;
    for (double t : timings) {
        // Microseconds to units by t × 8192 / 269 / 1000: 560 µs is 17.05, one byte 17; 9000 µs is
        // 274, over 255, so it becomes a zero byte then 0x01 0x12, high byte first.
        const long units = std::lround(t * 8192.0 / 269.0 / 1000.0);
        if (units > 255) {
            body += '\0';
            body += static_cast<char>(units >> 8);
            body += static_cast<char>(units & 0xFF);
        } else {
            body += static_cast<char>(units);
        }
    }
    // After two fixed closing bytes comes a four-byte header: type, a zero, then the body length
    // low byte first.
    body += "\x0d\x05";
    std::string packet;
    packet += static_cast<char>(type);
    packet += '\0';
    packet += static_cast<char>(body.size() & 0xFF);
    packet += static_cast<char>(body.size() >> 8);
    return Base64(packet + body);
}
