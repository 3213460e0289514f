#pragma once

#include <QList>
#include <array>

// The four-channel bar trace of TMyImage: samples and their markers, without painting.
class BarTrace {
public:
    struct Channel {
        QList<int> values;          // relative to the lower limit
        QList<unsigned char> marks; // 1 = marked
    };

    void SetRange(int mul, int min, int max);
    // Appends one sample per channel (bit 7 the marker, bits 0..6 the value); false and
    // nothing appended when an input is negative.
    bool AddData(int b0, int b1, int b2, int b3, int clientWidth);
    bool AddData(int b0, int clientWidth);
    // Keeps at most the newest maxSamples of a channel.
    void Trim(int channel, int maxSamples);
    const Channel& At(int channel) const { return channels_.at(channel); }
    // Height of a bar in pixels: value x clientHeight / (max - min), rounded.
    int BarHeight(int value, int clientHeight) const;
    int Multiplier() const { return mlt_; }
    int Min() const { return mn_; }
    int Max() const { return mx_; }

private:
    void Append(int channel, int input, int clientWidth);

    std::array<Channel, 4> channels_;
    int mlt_ = 1;
    int mn_ = 0;
    int mx_ = 255;
};
