/*
 * Sorts the command line in one pass of the constructor into option and value pairs, file names
 * and an ok flag; the queries then scan the stored pairs. A wrong option only clears the flag and
 * the pass goes on.
 */
#include "tools/Arguments.h"

#include <algorithm>
#include <charconv>

namespace tools {

Arguments::Arguments(int argc, const char* const* argv, const std::vector<std::string>& valued,
                     const std::vector<std::string>& flags) {
  const auto known = [](const std::vector<std::string>& names, const std::string& arg) {
    return std::find(names.begin(), names.end(), arg) != names.end();
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The next word is taken as the value even if it starts with a dash. A valued option in last
    // place fails this test and, if it starts with a dash, clears ok_ below.
    if (known(valued, arg) && i + 1 < argc)
      given_.emplace_back(arg, argv[++i]);
    else if (known(flags, arg))
      given_.emplace_back(arg, "");
    else if (!arg.empty() && arg[0] == '-')
      ok_ = false;
    else
      Files.push_back(arg);
  }
}

bool Arguments::Has(const std::string& flag) const {
  return std::any_of(given_.begin(), given_.end(), [&](const auto& g) { return g.first == flag; });
}

std::vector<std::string> Arguments::Values(const std::string& option) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : given_)
    if (name == option) values.push_back(value);
  return values;
}

std::string Arguments::Value(const std::string& option) const {
  const std::vector<std::string> values = Values(option);
  return values.empty() ? std::string() : values.back();
}

std::optional<long> Arguments::Number(const std::string& option, long fallback, long low, long high) const {
  if (!Has(option)) return fallback;
  return WholeNumber(Value(option), low, high);
}

std::optional<long> WholeNumber(const std::string& text, long low, long high) {
  long n = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading blank or plus sign. With "12x" it stops at the x, short of end,
  // and an overflow sets error.
  const auto [stop, error] = std::from_chars(text.data(), end, n);
  if (text.empty() || error != std::errc() || stop != end || n < low || n > high) return std::nullopt;
  return n;
}

}  // namespace tools
