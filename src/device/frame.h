#pragma once

#include <QByteArray>

class RxBuffer;

// Frame: AA AA 55, L (data length + 1), data, 8-bit sum of everything before it.
inline const QByteArray FrameHeader = QByteArray::fromRawData("\xAA\xAA\x55", 3);
constexpr int MaxFrameData = 254;

// Command codes: the first data byte of a request, echoed by the reply.
namespace Cmd {
constexpr char ReadStatus = 0x00;
constexpr char ReadBits = 0x01;
constexpr char ReadConfig = 0x02;
constexpr char WriteConfig = 0x03;
constexpr char ReadRemote = 0x04;
constexpr char WriteRemote = 0x05;
constexpr char Learn = 0x06;
} // namespace Cmd

// Sum over header, L and data of a frame whose L is at offset 3 (0 for shorter input).
uint8_t FrameSum(const QByteArray& frame);
// Data of 1..254 bytes (longer data is cut to 254) to a whole frame.
QByteArray BuildFrame(const QByteArray& data);
bool CheckFrame(const QByteArray& frame);

// Cuts the first complete, correct frame out of `bytes` (resynchronising byte by byte,
// skipping L = 0, keeping an incomplete frame, dropping one byte per bad checksum). When
// none is complete, `needed` (if given) is told how many bytes `bytes` must hold before
// one can be.
bool TakeFrameFrom(QByteArray& bytes, QByteArray& data, bool log, int* needed = nullptr);
// The same on the shared receive buffer, under its lock.
// The bytes the frame begun at the front of `bytes` still lacks; 0 for a whole frame or
// bytes that begin none. An empty buffer lacks a shortest frame when one is due.
int FrameLacking(const QByteArray& bytes, bool frameDue = false);
bool TakeFrame(RxBuffer& buffer, QByteArray& data, bool log, int* needed = nullptr);
