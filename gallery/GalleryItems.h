// The hardware items the gallery's windows show: screws, wall plugs and a drill bit, each sold
// at one and a half times its cost.
#pragma once

#include <initializer_list>

struct GalleryItem {
    const char* code;
    const char* name;
    double cost;
};

inline constexpr GalleryItem kGalleryScrews{"VIS-M6",
                                            "Vis inox M6 (bo\xEE"
                                            "te de 100)",
                                            8.40};
inline constexpr GalleryItem kGalleryPlugs{"CHEVILLE8", "Chevilles nylon 8 mm (sachet)", 3.15};
inline constexpr GalleryItem kGalleryDrill{"FORET8", "Foret b\xE9ton 8 mm", 4.60};

// Creates the main warehouse and the items.
void AddGalleryItems(std::initializer_list<GalleryItem> items);
