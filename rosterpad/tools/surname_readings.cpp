#include "rosterpad/tools/surname_readings.h"

#include <vector>

#include "shared/gbk.h"

namespace orvane::tools {

namespace {

// Source of the readings: the surname entries (those marked 姓) of 现代汉语词典
// (7th edition) and, for the compound surnames, the 复姓 of 百家姓 still in
// use. sortsAs holds characters the Chinese collation reads the same way; the
// tools tests check every one against ICU's own readings, so a wrong or
// missing entry shows up there. To add a surname, add a line: its surname
// reading with tone marks, one syllable per character, and characters that
// are read that way in everyday words (preferably not surnames themselves,
// so that names of two surnames do not interleave).
constexpr SurnameReading kCompound[] = {
    {"欧阳", "ōu yáng", "欧阳"},    {"司马", "sī mǎ", "司马"},      {"诸葛", "zhū gě", "诸舸"},
    {"上官", "shàng guān", "上官"}, {"尉迟", "yù chí", "域迟"},     {"万俟", "mò qí", "沫俟"},
    {"长孙", "zhǎng sūn", "长孙"},  {"单于", "chán yú", "缠于"},    {"令狐", "líng hú", "零狐"},
    {"皇甫", "huáng fǔ", "皇甫"},   {"东方", "dōng fāng", "东方"},  {"慕容", "mù róng", "慕容"},
    {"夏侯", "xià hóu", "夏侯"},    {"公孙", "gōng sūn", "公孙"},   {"宇文", "yǔ wén", "宇文"},
    {"司徒", "sī tú", "司徒"},      {"端木", "duān mù", "端木"},    {"呼延", "hū yán", "呼延"},
    {"南宫", "nán gōng", "南宫"},   {"澹台", "tán tái", "坛台"},    {"独孤", "dú gū", "独孤"},
    {"西门", "xī mén", "西门"},     {"申屠", "shēn tú", "申屠"},    {"太史", "tài shǐ", "太史"},
    {"轩辕", "xuān yuán", "轩辕"},  {"闻人", "wén rén", "闻人"},    {"赫连", "hè lián", "赫连"},
    {"钟离", "zhōng lí", "钟离"},   {"宗政", "zōng zhèng", "宗政"}, {"濮阳", "pú yáng", "濮阳"},
    {"淳于", "chún yú", "淳于"},    {"公羊", "gōng yáng", "公羊"},  {"仲孙", "zhòng sūn", "仲孙"},
    {"百里", "bǎi lǐ", "百里"},     {"东郭", "dōng guō", "东郭"},   {"第五", "dì wǔ", "第五"},
    {"乐正", "yuè zhèng", "阅正"},  {"宰父", "zǎi fǔ", "宰甫"},     {"公冶", "gōng yě", "公冶"},
    {"司空", "sī kōng", "司空"},    {"鲜于", "xiān yú", "鲜于"},    {"闾丘", "lǘ qiū", "闾丘"},
    {"左丘", "zuǒ qiū", "左丘"},    {"梁丘", "liáng qiū", "梁丘"},  {"东门", "dōng mén", "东门"},
    {"贺兰", "hè lán", "贺兰"},     {"完颜", "wán yán", "完颜"},    {"拓跋", "tuò bá", "唾跋"},
};

constexpr SurnameReading kSingle[] = {
    {"曾", "zēng", "增"}, {"单", "shàn", "扇"},  {"仇", "qiú", "求"},   {"解", "xiè", "懈"},
    {"区", "ōu", "鸥"},   {"朴", "piáo", "瓢"},  {"查", "zhā", "渣"},   {"盖", "gě", "舸"},
    {"乐", "yuè", "阅"},  {"翟", "zhái", "宅"},  {"覃", "qín", "禽"},   {"缪", "miào", "妙"},
    {"任", "rén", "人"},  {"华", "huà", "画"},   {"宁", "nìng", "泞"},  {"纪", "jǐ", "挤"},
    {"过", "guō", "锅"},  {"能", "nài", "奈"},   {"燕", "yān", "烟"},   {"占", "zhān", "沾"},
    {"都", "dū", "督"},   {"种", "chóng", "虫"}, {"重", "chóng", "崇"}, {"秘", "bì", "必"},
    {"召", "shào", "哨"}, {"繁", "pó", "婆"},    {"员", "yùn", "运"},   {"折", "shé", "舌"},
    {"句", "gōu", "沟"},  {"祭", "zhài", "债"},  {"阚", "kàn", "瞰"},   {"要", "yāo", "腰"},
    {"薄", "bó", "博"},   {"卜", "bǔ", "补"},    {"长", "cháng", "尝"}, {"乜", "niè", "镍"},
    {"冼", "xiǎn", "显"}, {"葛", "gě", "哿"},
};

// A listed surname in GBK with its replacement.
struct GbkSurname {
    std::string surname;
    std::string sortsAs;
};

std::vector<GbkSurname> toGbk(std::span<const SurnameReading> list) {
    std::vector<GbkSurname> out;
    out.reserve(list.size());
    for (const SurnameReading& s : list) out.push_back({gbk::lit(s.surname), gbk::lit(s.sortsAs)});
    return out;
}

std::size_t leadingBlanks(std::string_view name) {
    std::size_t i = 0;
    while (i < name.size()) {
        if (name[i] == ' ') {
            ++i;
        } else if (name.substr(i).starts_with(gbk::kFullWidthBlank)) {
            i += gbk::kFullWidthBlank.size();
        } else {
            break;
        }
    }
    return i;
}

}  // namespace

std::span<const SurnameReading> compoundSurnames() {
    return kCompound;
}

std::span<const SurnameReading> singleSurnames() {
    return kSingle;
}

std::string surnameSortText(std::string_view gbkName) {
    static const std::vector<GbkSurname> compound = toGbk(kCompound);
    static const std::vector<GbkSurname> single = toGbk(kSingle);
    const std::size_t start = leadingBlanks(gbkName);
    const std::string_view rest = gbkName.substr(start);
    const auto replaced = [&](const GbkSurname& s) {
        return std::string(gbkName.substr(0, start)) + s.sortsAs +
               std::string(rest.substr(s.surname.size()));
    };
    for (const GbkSurname& s : compound) {
        if (rest.starts_with(s.surname) && !gbk::trim(rest.substr(s.surname.size())).empty())
            return replaced(s);
    }
    for (const GbkSurname& s : single) {
        if (rest.starts_with(s.surname)) return replaced(s);
    }
    return std::string(gbkName);
}

}  // namespace orvane::tools
