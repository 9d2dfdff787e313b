/*
 * Runs parseStartArguments over a table of argument lists and checks four things for each: the
 * file it picks, the show-at-once flag, the help flag and whether an error is set. The cases
 * include --show before or after the file, -- ahead of a name that looks like an option, an
 * unknown option and a second file.
 */
#include "hallshow/core/start_arguments.h"

#include <gtest/gtest.h>

namespace orvane::hallshow {
namespace {

struct ArgumentCase {
    std::vector<std::string> args;
    std::string file;
    bool show;
    bool help;
    bool error;
};

TEST(StartArguments, FileShowAndErrors) {
    const ArgumentCase cases[] = {
        {{}, "", false, false, false},
        {{"期末.jk"}, "期末.jk", false, false, false},
        {{"--show", "/media/u/a.jk"}, "/media/u/a.jk", true, false, false},
        {{"a.jk", "--show"}, "a.jk", true, false, false},
        {{"--", "--show.jk"}, "--show.jk", false, false, false},  // a file named like an option
        {{"--help"}, "", false, true, false},
        {{"--show"}, "", true, false, true},
        {{"--fullscreen", "a.jk"}, "", false, false, true},
        {{"a.jk", "b.jk"}, "a.jk", false, false, true},
    };
    for (const ArgumentCase& c : cases) {
        const StartArguments a = parseStartArguments(c.args);
        const std::string line = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(a.file, c.file) << line;
        EXPECT_EQ(a.showAtOnce, c.show) << line;
        EXPECT_EQ(a.help, c.help) << line;
        // Only whether the error text is non-empty is checked, not its wording.
        EXPECT_EQ(!a.error.empty(), c.error) << line;
    }
}

}  // namespace
}  // namespace orvane::hallshow
