// The art generator: draws every image of the game's packs and the two splash images into
// OUT_DIR/<pack>/<name>. Images named *.jpg are written as PNG with ".png" appended, for the data
// build to convert. Usage: artgen OUT_DIR ROUND_FONT.ttf SANS_FONT.ttf [NAME...]
#include "catalogue.h"

#include <cstdio>
#include <set>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: artgen OUT_DIR ROUND_FONT.ttf SANS_FONT.ttf [NAME...]\n");
        return 2;
    }
    const std::string out = argv[1];
    art::LoadFaces(argv[2], argv[3]);
    std::set<std::string> only;
    for (int i = 4; i < argc; ++i) only.insert(argv[i]);

    art::Catalogue catalogue;
    art::AddMenuArt(catalogue);
    art::AddGuiArt(catalogue);
    art::AddBoardArt(catalogue);
    art::AddTrophyArt(catalogue);

    mkdir(out.c_str(), 0755);
    for (const auto& e : catalogue.Entries()) {
        if (!only.empty() && only.count(e.name) == 0) continue;
        const std::string dir = out + "/" + e.pack;
        mkdir(dir.c_str(), 0755);
        art::Image img(e.width, e.height);
        e.draw(img);
        std::string path = dir + "/" + e.name;
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0) path += ".png";
        img.Save(path);
    }
    return 0;
}
