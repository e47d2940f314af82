#pragma once
// The chooser's category pages: a tab each, and the sprites of the page's
// profile pictures.

#include "ChooserLayout.h"
#include "TFormat.h"
#include "TSpriteEngine.h"

#include <QImage>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TMYPages {
    int TabLeft = 0;
    int TabTop = 0;
    int TabWidth = 0;
    int TabHeight = 0;
    bool Selected = false;
    bool Hot = false;
    QString Title; // English: what a choice records as its page
    QString ShownTitle; // in the windows' language, made once
    std::unique_ptr<TSpriteEngine> Engine;
};

using ChooserPageArray = std::array<TMYPages, tessaly::chooser::kPageCount>;

// Loads the profile pictures from the program folder by their Icon name.
class ProfilePictures {
public:
    explicit ProfilePictures(std::filesystem::path programFolder);

    // The picture with its caption painted in, in the user's language. A
    // missing or unreadable picture gives a plain placeholder of the
    // pictures' size, so the profile can still be chosen.
    QImage Load(const std::string& icon) const;

    static constexpr int kWidth = 82;
    static constexpr int kHeight = 107;

private:
    std::filesystem::path programFolder_;
};

// An engine for one page, drawing on the chooser's image and writing the
// hovered picture's name under the third row.
std::unique_ptr<TSpriteEngine> MakePageEngine(QImage& bitmap);

// The tab fields of page index, without its engine.
void SetPageTab(TMYPages& page, int index);

// Adds a sprite for each catalog index, at the next slots from the first.
// Indexes outside the catalog are skipped.
void AddPageSprites(TSpriteEngine& engine, const std::vector<int>& profiles, const std::vector<TFormat>& catalog,
    const ProfilePictures& pictures);

// The category id of every catalog entry, in catalog order.
std::vector<int> CategoryIds(const std::vector<TFormat>& catalog);
