#pragma once
// The command line of the level tools (levelc, levelcheck, levelview): options
// that take a value, options alone, and the files; an unknown option or one
// without its value makes the line wrong.
#include <optional>
#include <string>
#include <vector>

namespace tools {

class Arguments {
 public:
  Arguments(int argc, const char* const* argv, const std::vector<std::string>& valued,
            const std::vector<std::string>& flags);

  bool Ok() const { return ok_; }
  bool Has(const std::string& flag) const;
  // Every value given to the option, in order; Value: the last one, or "".
  std::vector<std::string> Values(const std::string& option) const;
  std::string Value(const std::string& option) const;
  // The last value as a whole number from `low` to `high`, `fallback` when the
  // option is not given; nothing when the value is no such number.
  std::optional<long> Number(const std::string& option, long fallback, long low, long high) const;

  std::vector<std::string> Files;

 private:
  std::vector<std::pair<std::string, std::string>> given_;  // option, value ("" for a flag)
  bool ok_ = true;
};

// The whole text as a whole number from `low` to `high`.
std::optional<long> WholeNumber(const std::string& text, long low, long high);

}  // namespace tools
