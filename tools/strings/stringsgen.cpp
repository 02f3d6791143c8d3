// Writes the strings.xml that ships with the game's data: the program's own default texts, written
// by its own writer so they never drift apart, with the picture book's category titles replaced by
// the titles of our picture catalogue. With --resource it writes the program's default resource.xml
// instead (not shipped: the data build checks that every name in it is in the packs).
// Usage: stringsgen OUT_DIR TITLE...      (titles in catalogue order, UTF-8)
//        stringsgen --resource OUT_DIR
#include "GAME/startup/GAME_RESOURCES.h"
#include "GAME/startup/GAME_STRINGS.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: stringsgen OUT_DIR TITLE...\n");
        return 2;
    }
    namespace fs = std::filesystem;
    if (std::string(argv[1]) == "--resource") {
        const fs::path dir = fs::absolute(argv[2]);
        fs::create_directories(dir);
        fs::remove(dir / "resource.xml");
        fs::current_path(dir);
        SaveDefaultResource();
        return fs::exists(dir / "resource.xml") ? 0 : 1;
    }
    const fs::path out = fs::absolute(argv[1]);
    const fs::path work = out / ".strings-default";
    fs::create_directories(work);
    fs::remove(work / "strings.xml");
    const fs::path before = fs::current_path();
    fs::current_path(work);
    SaveDefaultStrings();
    fs::current_path(before);

    std::ifstream in(work / "strings.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string xml = text.str();
    fs::remove_all(work);

    // Only the category list changes; the rest stays byte for byte as the program writes it.
    const std::string open = "<book_category>", close = "</book_category>";
    const size_t a = xml.find(open), b = xml.find(close);
    if (a == std::string::npos || b == std::string::npos || b < a) {
        std::fprintf(stderr, "stringsgen: the default strings have no book_category list\n");
        return 1;
    }
    std::string list = open + "\n";
    for (int i = 2; i < argc; ++i)
        list += "\t\t<book_category_" + std::to_string(i - 2) + " var=\"" + Escape(argv[i]) + "\" />\n";
    list += "\t";
    xml.replace(a, b - a, list);

    const fs::path tmp = out / "strings.xml.tmp";
    {
        std::ofstream file(tmp, std::ios::binary);
        file << xml;
        file.close();
        if (!file) {
            std::fprintf(stderr, "stringsgen: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    std::error_code ec;
    fs::rename(tmp, out / "strings.xml", ec);
    if (ec) {
        std::fprintf(stderr, "stringsgen: cannot rename %s: %s\n", tmp.c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}
