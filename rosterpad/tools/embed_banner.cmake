# Writes a C++ source that holds the banner picture's bytes, so the programs
# carry the picture without depending on a file next to them.
#   cmake -DINPUT=WBanner.jpg -DOUTPUT=banner_data.cpp -P embed_banner.cmake
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
    "// Generated from ${INPUT} by embed_banner.cmake; do not edit.\n"
    "#include \"rosterpad/tools/exports.h\"\n\n"
    "namespace orvane::tools {\n"
    "namespace {\n"
    "const unsigned char kBanner[] = {\n${bytes}\n};\n"
    "}  // namespace\n\n"
    "std::string_view bannerJpeg() {\n"
    "    return {reinterpret_cast<const char*>(kBanner), sizeof kBanner};\n"
    "}\n\n"
    "}  // namespace orvane::tools\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
