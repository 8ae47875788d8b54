/*
 * Gives the program its arguments as strings without the program's name, and on Windows connects
 * its output to the console it was started from. The Windows branch reads the wide command line
 * and converts it; the other branch copies argv unchanged.
 */
#include "platform/CommandLine.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace platform {

#ifdef _WIN32

namespace {

std::string Utf8(const wchar_t* text) {
  // With length -1 the count includes the closing zero: "ab" gives 3, so the string gets 2. A
  // count of 0 is a failure and 1 an empty text.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return "";
  std::string utf8(std::size_t(bytes - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // If splitting fails, argv is used as it is; the test on argc keeps the range valid when argc is
  // 0.
  if (!wide) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
  // CommandLineToArgvW returns one block that the caller must release with LocalFree, after the
  // texts are converted.
  LocalFree(wide);
  return args;
}

void UseStartingConsole() {
  // Fails when the parent has no console, and the streams are then left alone.
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
  // Only where nothing was redirected: a pipe or a file given by the caller stays.
  if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN) std::freopen("CONOUT$", "w", stdout);
  if (GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN) std::freopen("CONOUT$", "w", stderr);
}

#else

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void UseStartingConsole() {}

#endif

}  // namespace platform
