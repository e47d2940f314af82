#pragma once
// The pictures of the profile bar under the task list: two strips of the
// bar (profile_bak) and the category icons (ImageList3), and the bar drawn
// from them.

#include <QFont>
#include <QImage>
#include <QString>

#include <filesystem>
#include <vector>

enum class BarStrip { Normal, Hot };

struct ProfileBarPictures {
    // 489 x 42: the normal strip over the hot strip.
    QImage profile_bak;
    // Image (category id - 1) is the icon of that category.
    std::vector<QImage> ImageList3;

    static ProfileBarPictures Load(const std::filesystem::path& programFolder);

    static constexpr int kStripWidth = 489;
    static constexpr int kStripHeight = 21;
    // Ids 1 ... 14: the chooser's pages, the other profiles and the user's own.
    static constexpr int kCategoryIcons = 14;
};

// The bar of the given size: the strip, the category's icon at (5, 2) and
// the profile's name at (25, 3) in near-white. A category without an icon
// draws none.
QImage RenderProfileBar(const ProfileBarPictures& pictures, QSize barSize, BarStrip strip, int categoryId,
    const QString& profileName, const QFont& font);
