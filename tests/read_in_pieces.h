// A stand-in for the file under a LineReader, for tests and fuzzing: gives
// out the bytes of a string, at most a given number per read.
#ifndef YARB2DUNQ_TESTS_READ_IN_PIECES_H_
#define YARB2DUNQ_TESTS_READ_IN_PIECES_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "convert/line_reader.h"

// The bytes not yet read, and how many at most one read gives.
inline std::string_view PiecesInput;
inline std::size_t PieceSize = 1;

inline platform::ErrorCode ReadInPieces(platform::FileHandle, char* buffer, std::size_t size,
                                        std::size_t& bytesRead) {
  bytesRead = std::min({size, PieceSize, PiecesInput.size()});
  PiecesInput.copy(buffer, bytesRead);
  PiecesInput.remove_prefix(bytesRead);
  return platform::kSuccess;
}

// Makes `reader` read `bytes`, `pieceSize` bytes at a time at most.
inline void ReadFromString(LineReader& reader, std::string_view bytes, std::size_t pieceSize) {
  PiecesInput = bytes;
  PieceSize = pieceSize;
  reader.read = ReadInPieces;
}

#endif  // YARB2DUNQ_TESTS_READ_IN_PIECES_H_
