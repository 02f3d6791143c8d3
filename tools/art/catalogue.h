// The list of every image the art generator makes: which pack it goes into, its name and size,
// and the function that draws it. Each group of screens adds its own entries.
#pragma once

#include "canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

struct Entry {
    std::string pack;  // pack folder, or "plain" for files beside the program
    std::string name;  // entry name, exactly as the game asks for it
    int width, height;
    std::function<void(Image&)> draw;
};

class Catalogue {
public:
    void Add(const std::string& pack, const std::string& name, int width, int height,
             std::function<void(Image&)> draw)
    {
        m_entries.push_back({pack, name, width, height, std::move(draw)});
    }
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

void AddMenuArt(Catalogue& c);     // loading, menu and book packs, splash images
void AddGuiArt(Catalogue& c);      // gui pack: windows and their parts
void AddBoardArt(Catalogue& c);    // level, pocket and effects packs
void AddTrophyArt(Catalogue& c);   // trofei pack

}  // namespace art
