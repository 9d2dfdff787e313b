// orvane arrange FILE.jk -o OUT.jk --sort pinyin|--shuffle|--pair: one of the
// editor's arrangement tools on a file, saved as the editor saves it.

#include <charconv>
#include <ostream>
#include <variant>

#include "cli/cli_io.h"
#include "cli/option_args.h"
#include "rosterpad/document/jk_file.h"
#include "rosterpad/tools/column_entries.h"
#include "rosterpad/tools/pinyin_sort.h"
#include "rosterpad/tools/random_tools.h"
#include "shared/local_time.h"
#include "shared/random.h"

namespace orvane::cli {
namespace {

// One value for each tool flag: --sort pinyin, --shuffle and --pair.
enum class Tool { PinyinSort, Shuffle, Pairing };

// The defaults apply when an option is absent: pinyin sort, both columns, ascending, women first.
// An empty seed means a fresh seed from counterSeedSource.
struct ArrangeArgs {
    std::string input;
    std::string output;
    Tool tool = Tool::PinyinSort;
    int targetCode = tools::kTargetBoth;
    bool ascending = true;
    tools::SexBlocks blocks = tools::SexBlocks::WomenFirst;
    std::optional<std::uint32_t> seed;
};

// std::from_chars reads decimal digits only, with no sign or leading spaces. The whole text must
// be used, so "12x" fails, and a value past the uint32 range, such as "4294967296", gives
// result_out_of_range and nullopt.
std::optional<std::uint32_t> parseSeed(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc{} || at != end) return std::nullopt;
    return value;
}

// Parses the arguments; prints a usage error and returns nullopt when they are wrong.
std::optional<ArrangeArgs> parseArgs(const std::vector<std::string>& args, Io io) {
    // --output is also accepted as -o, as the help text lists.
    const ParsedOptions o = parseOptions(args, {{"--sort", ""},
                                                {"--shuffle", "", false},
                                                {"--pair", "", false},
                                                {"--column", ""},
                                                {"--order", ""},
                                                {"--sex", ""},
                                                {"--seed", ""},
                                                {"--output", "-o"}});
    // Prints the reason with a pointer to the help and returns nullopt, so each check below can
    // return it directly.
    const auto usage = [&](const std::string& what) -> std::optional<ArrangeArgs> {
        io.err << "orvane arrange: " << what << " (see 'orvane arrange --help')\n";
        return std::nullopt;
    };
    if (!o.error.empty()) return usage(o.error);
    if (o.positional.size() != 1) {
        return usage("expected one invigilation file, got " + std::to_string(o.positional.size()));
    }
    ArrangeArgs a;
    a.input = o.positional.front();
    if (!o.has("--output")) return usage("-o OUT.jk is required");
    a.output = *o.value("--output");

    // The bools add up as ints. Zero tool flags, or two or more, are refused.
    const int tools = o.has("--sort") + o.has("--shuffle") + o.has("--pair");
    if (tools != 1) return usage("give exactly one of --sort pinyin, --shuffle and --pair");
    if (o.has("--sort")) {
        if (*o.value("--sort") != "pinyin") return usage("the only sort is --sort pinyin");
        a.tool = Tool::PinyinSort;
    } else {
        a.tool = o.has("--shuffle") ? Tool::Shuffle : Tool::Pairing;
    }

    // Without --column the target stays kTargetBoth, and an explicit "both" leaves it there too.
    if (const auto column = o.value("--column")) {
        if (*column == "a") {
            a.targetCode = tools::kTargetSchoolA;
        } else if (*column == "b") {
            a.targetCode = tools::kTargetSchoolB;
        } else if (*column != "both") {
            return usage("unknown column '" + *column + "' (a, b or both)");
        }
    }
    if (const auto order = o.value("--order")) {
        if (a.tool != Tool::PinyinSort) return usage("--order goes with --sort pinyin only");
        if (*order != "asc" && *order != "desc") {
            return usage("unknown order '" + *order + "' (asc or desc)");
        }
        a.ascending = *order == "asc";
    }
    if (const auto sex = o.value("--sex")) {
        // "none" is accepted only with the sort. With --shuffle it falls to the error, whose hint
        // then leaves "none, " out.
        if (a.tool == Tool::Pairing) return usage("--sex does not go with --pair");
        if (*sex == "women-first") {
            a.blocks = tools::SexBlocks::WomenFirst;
        } else if (*sex == "men-first") {
            a.blocks = tools::SexBlocks::MenFirst;
        } else if (*sex == "none" && a.tool == Tool::PinyinSort) {
            a.blocks = tools::SexBlocks::Regardless;
        } else {
            return usage("unknown --sex '" + *sex + "' (" +
                         (a.tool == Tool::PinyinSort ? "none, " : "") +
                         "women-first or men-first)");
        }
    }
    if (const auto seed = o.value("--seed")) {
        // The seed is refused for the sort, which takes no random source.
        if (a.tool == Tool::PinyinSort) return usage("--seed goes with --shuffle and --pair only");
        a.seed = parseSeed(*seed);
        if (!a.seed) return usage("--seed needs a number from 0 to 4294967295");
    }
    return a;
}

int runArrange(const std::vector<std::string>& args, Io io) {
    const std::optional<ArrangeArgs> a = parseArgs(args, io);
    if (!a) return kExitUsage;
    const auto bytes = readFileOrReport(a->input, io);
    if (!bytes) return kExitFailure;
    // There are no settings yet, so the start number comes from a default-built ExamSettings.
    auto parsed = parseJkFile(*bytes, ExamSettings{}.startNumber);
    // A refused file is reported as path, described error and, when present, the detail in
    // parentheses.
    if (const auto* failure = std::get_if<ReadFailure>(&parsed)) {
        io.err << "orvane arrange: " << a->input << ": " << describe(failure->error);
        if (!failure->detail.empty()) io.err << " (" << failure->detail << ")";
        io.err << "\n";
        return kExitFailure;
    }
    ExamDocument& doc = std::get<ExamDocument>(parsed);

    // The optional keeps the SteppedSeedSource alive for the whole function, because the seeds
    // reference binds to it when --seed was given. Otherwise the reference binds to the shared
    // counter source.
    std::optional<SteppedSeedSource> fixedSeeds;
    if (a->seed) fixedSeeds.emplace(*a->seed);
    SeedSource& seeds = fixedSeeds ? static_cast<SeedSource&>(*fixedSeeds) : counterSeedSource();
    // This is true for WomenFirst and for Regardless. Regardless is only reachable with the sort,
    // which takes the blocks itself, so the random tools get true only for WomenFirst.
    const bool womenFirst = a->blocks != tools::SexBlocks::MenFirst;
    switch (a->tool) {
        case Tool::PinyinSort:
            tools::sortByPinyin(doc, a->targetCode, a->ascending, a->blocks);
            break;
        case Tool::Shuffle:
            tools::runRandomTool(doc, a->targetCode, tools::RandomMode::SameSex, womenFirst, seeds);
            break;
        case Tool::Pairing:
            tools::runRandomTool(doc, a->targetCode, tools::RandomMode::OppositeSexPairs,
                                 womenFirst, seeds);
            break;
    }
    // The save time is the local time from the system clock. The input was read in full
    // beforehand, so the output may be the input file itself.
    if (auto error = writeJkFile(doc, a->output, formatLocalDateTime(systemClock().now()))) {
        io.err << "orvane: " << error->message << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

// A static registrar, so the command is registered when the program starts and is then found by
// its name.
const CommandRegistrar reg({
    "arrange",
    "arrange FILE.jk -o OUT.jk --sort pinyin|--shuffle|--pair [OPTIONS]",
    "sort, shuffle or pair the teachers of a file as the editor's tools do",
    "Opens FILE.jk as the editor does, runs one of the editor's arrangement\n"
    "tools on its invigilator table and saves the result to OUT.jk as the\n"
    "editor saves (the same writer, a new save time, replaced atomically; OUT.jk\n"
    "may be FILE.jk itself).\n"
    "Tools (exactly one):\n"
    "  --sort pinyin   sort by the pinyin of the names, the surname read as a\n"
    "                  surname (曾 as Zeng, 单 as Shan, 尉迟 as Yuchi)\n"
    "  --shuffle       random ordering, women and men in separate blocks\n"
    "  --pair          keep school A and give its rows school-B teachers at\n"
    "                  random, as many of the opposite sex as the numbers allow\n"
    "Options:\n"
    "  -o, --output OUT.jk    the file to write (required)\n"
    "  --column a|b|both      the school column(s) to sort or shuffle, each on its\n"
    "                         own (default both; --pair always fills school B)\n"
    "  --order asc|desc       with --sort: ascending (default) or descending\n"
    "  --sex none|women-first|men-first\n"
    "                         women or men in the first block (default women-first);\n"
    "                         none (one block) with --sort only\n"
    "  --seed N               with --shuffle or --pair: a number from 0 to\n"
    "                         4294967295 that makes the run repeatable (default:\n"
    "                         a fresh seed from the clock, as the editor takes)\n"
    "Exit status: 0 done, 1 a file cannot be read or written or is not a valid\n"
    "invigilation file, 2 usage error.\n",
    runArrange,
});

}  // namespace
}  // namespace orvane::cli
