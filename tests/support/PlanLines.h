#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace testing_support {

// What a test sets on one flight plan line besides its key and airports;
// what it leaves unset comes from the layout.
struct PlanFields {
    std::optional<std::string> percent = std::nullopt;       // the digits before the '%'
    std::optional<std::string> registration = std::nullopt;  // what follows its 'N'
    std::string end = "\r\n";
};

// Builds well-formed flight plan lines: the key, "AC#" and the aircraft in
// whatever case the test spells it, the registration, the percentage, the
// fixed fields of the layout, the first airport in field 10 and each further
// one six fields on.
class PlanLines {
  public:
    struct Layout {
        std::string registration;  // what follows the 'N'; empty: the aircraft
        std::string percent;
        std::string head;  // the fields after the percentage, up to the first leg
        std::string leg;   // a leg's six fields: '@' for its airport, '#' for its number from 0
    };

    explicit PlanLines(Layout layout) : layout_(std::move(layout)) {}

    std::string operator()(std::string_view key, std::initializer_list<std::string_view> airports,
                           const PlanFields& fields = {}) const;

  private:
    Layout layout_;
};

// Each suite keeps the fixed fields its tests were written and checked
// against.

// A leg's other fields follow its airport, so a line goes on past its last
// airport.
inline const PlanLines RemovalLine({"", "20", "WEEK,12,F,00:10,01:00,240,IFR",
                                    "@,10:00,11:00,240,F,101"});
// The fields of a real file, every leg alike.
inline const PlanLines ReplacementLine({"1", "50", "WEEK,IFR", "09:00:00,10:35:00,250,F,1234,@"});
// Every leg with its own times and flight number.
inline const PlanLines ScanLine({"123", "50", "WEEK,IFR", "0#:00:00,0#:30:00,300,F,10#,@"});

// The key of the aircraft's lines: "AC#", the aircraft and a comma.
std::string Key(std::string_view aircraft);

}  // namespace testing_support
