#pragma once

#include <QtGui/QImage>

#include <cstdint>
#include <vector>

class QPainter;

// Pictures of one size, drawn by index (menus, buttons).
class TListeImages {
public:
    TListeImages(int32_t largeur, int32_t hauteur) : FLargeur(largeur), FHauteur(hauteur) {}

    int32_t Width() const { return FLargeur; }
    int32_t Height() const { return FHauteur; }
    int32_t Count() const { return static_cast<int32_t>(FImages.size()); }
    // Answers the new index.
    int32_t Ajouter(const QImage& image);
    const QImage& Image(int32_t index) const { return FImages[static_cast<size_t>(index)]; }
    // Nothing for an index out of the list; a disabled picture is drawn in grey, half transparent.
    void Dessiner(QPainter& peintre, int32_t x, int32_t y, int32_t index, bool actif) const;

private:
    int32_t FLargeur;
    int32_t FHauteur;
    std::vector<QImage> FImages;
};
