/*
 * Connects file readers and writers to the LZMA coder through callbacks, so that neither side
 * needs the whole content in one buffer here.
 */
#include "resources/compression/CompressAgent.h"

#include "host/files/FileReader.h"
#include "host/files/FileWriter.h"
#include "resources/compression/Lzma.h"

namespace motte {
namespace {

void DecodeInto(const std::string& path, const Lzma::Source& source) {
  FileWriter output(path);
  Lzma::Decode(source, std::bind_front(&FileWriter::Write, &output));
  // Reached only if decoding did not throw, which is what leaves the old file in place after a
  // failure.
  output.Commit();
}

}  // namespace

void CompressAgent::CompressLzmaFile(const std::string& inFile, const std::string& outPath) {
  FileReader input(inFile);
  FileWriter output(outPath);
  Lzma::Encode(std::bind_front(&FileReader::Read, &input), input.size(), std::bind_front(&FileWriter::Write, &output));
  output.Commit();
}

void CompressAgent::DecompressLzmaFile(std::string_view model, const std::string& outPath) {
  DecodeInto(outPath, Lzma::SourceOf(model));
}

void CompressAgent::DecompressLzmaFilePath(const std::string& inFile, const std::string& outPath) {
  FileReader input(inFile);
  // The source holds just a pointer to `input`, which must therefore live until `DecodeInto`
  // returns.
  DecodeInto(outPath, std::bind_front(&FileReader::Read, &input));
}

}  // namespace motte
