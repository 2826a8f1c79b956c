// Media kinds by extension and by a file's first bytes.
#include "platform/MediaFileKind.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// Extensions are passed without their dot. An unlisted one such as svg, or an empty one, falls to
// other, which is also what a path without a dot gets.
TEST(MediaFileKind, ExtensionsAreToldApartInAnyCase) {
  const std::vector<std::pair<const char*, MediaFileKind>> cases = {
      {"PNG", MediaFileKind::picture}, {"jpeg", MediaFileKind::picture}, {"Gif", MediaFileKind::picture},
      {"webp", MediaFileKind::picture}, {"MOV", MediaFileKind::video},   {"m4v", MediaFileKind::video},
      {"webm", MediaFileKind::video},   {"mp3", MediaFileKind::sound},   {"AIFF", MediaFileKind::sound},
      {"caf", MediaFileKind::sound},    {"svg", MediaFileKind::other},   {"", MediaFileKind::other},
  };
  for (const auto& [extension, kind] : cases) EXPECT_EQ(mediaKindOfExtension(extension), kind) << extension;
  EXPECT_EQ(mediaKindOfPath("/a/Voice 2026-01-02 030405.WAV"), MediaFileKind::sound);
  EXPECT_EQ(mediaKindOfPath("/a/no extension"), MediaFileKind::other);
}

TEST(MediaFileKind, FirstBytesNameTheContainer) {
  // Taking ints lets values above 0x7F, such as 0xFF, stand in the braces without a narrowing
  // error; each is cast to char as it is appended.
  const auto bytes = [](std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(v));
    return b;
  };
  // Explicit lengths keep the zero bytes: read as plain C strings, the RIFF heads would end after
  // five bytes and the ftyp heads would be empty. Those literals are split before ftyp because its
  // f would otherwise count as another hex digit of the escape. Bytes 8 to 11 tell WEBP from WAVE,
  // and M4A from qt.
  const std::vector<std::pair<QByteArray, const char*>> cases = {
      {QByteArray("\x89PNG\r\n\x1a\n....", 12), "png"},
      {bytes({0xFF, 0xD8, 0xFF, 0xE0}), "jpg"},
      {"GIF89a....", "gif"},
      {QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16), "webp"},
      {QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16), "wav"},
      {QByteArray("\0\0\0\x20" "ftypisom", 12), "mp4"},
      {QByteArray("\0\0\0\x20" "ftypM4A ", 12), "m4a"},
      {QByteArray("\0\0\0\x14" "ftypqt  ", 12), "mov"},
      {bytes({0x1A, 0x45, 0xDF, 0xA3}), "webm"},
      {"OggS", "ogg"},
      {"fLaC", "flac"},
      {"ID3\x04", "mp3"},
      {bytes({0xFF, 0xFB, 0x90, 0x64}), "mp3"},
      {bytes({0xFF, 0xF1, 0x50, 0x80}), "aac"},
      {"<!DOCTYPE html><html>", ""},
      {"", ""},
      {bytes({0xFF}), ""},
  };
  for (const auto& [head, extension] : cases)
    EXPECT_EQ(sniffedMediaExtension(head), QString::fromLatin1(extension)) << head.toHex().toStdString();
}

}  // namespace
}  // namespace qv
