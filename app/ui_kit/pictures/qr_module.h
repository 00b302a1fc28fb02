// What the program's QR module exports. Only the module links the QR library, and the program opens it with the first
// code that it draws or reads, so that other starts neither load nor relocate that library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace veltora::qr {

/// The module's file, beside the program's library.
inline constexpr const char* moduleFile = VELTORA_QR_MODULE;

/// Sets `modules` to the smallest code of `text` at the lowest error correction, `side` by `side` and row by row, 1
/// for a dark module. False for a text that fits into no code.
using Encode = bool (*)(const std::wstring& text, std::vector<std::uint8_t>& modules, int& side);
inline constexpr const char* encodeSymbol = "veltora_qr_encode";

/// Sets `text` to what the first code in a picture of 8-bit grey says. False when it shows none.
using Decode = bool (*)(const std::uint8_t* grey, int width, int height, int bytesPerLine, std::wstring& text);
inline constexpr const char* decodeSymbol = "veltora_qr_decode";

} // namespace veltora::qr
