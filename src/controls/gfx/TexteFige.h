#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QFont>

#include <cstdint>
#include <vector>

class QGlyphRun;
class QPainter;

// A one-line text laid out once for a font and a zone's size, then drawn again at each paint as glyphs: no
// shaping, no font set on the painter and no clip. A painter's font change and its clipped drawing allocate at
// every call, which the warm paint of a long list must not. The zone is placed as `DessinerTexte` places a
// single line centred vertically (flags DT_LEFT, DT_CENTER, DT_RIGHT); a text wider than the zone keeps the
// glyphs that lie wholly inside the part the clipped drawing would show.
class TTexteFige {
public:
    TTexteFige();
    ~TTexteFige();
    TTexteFige(const TTexteFige&);
    TTexteFige& operator=(const TTexteFige&);

    // Lays the text out again only when the text, the font, the zone's size or the flags changed. False when
    // the line is higher than the zone: then only the clipped drawing shows it as it should be.
    bool Preparer(const QString& texte, const QFont& police, QSize zone, uint16_t format);
    // The prepared text in the pen's colour, the zone's top left corner at `origine`.
    void Dessiner(QPainter& peintre, QPoint origine) const;

private:
    QString FTexte;
    QFont FPolice;
    QSize FZone;
    uint16_t FFormat = 0;
    bool FPret = false;
    bool FDessinable = false;
    std::vector<QGlyphRun> FSuites;
    // The underline of the glyphs kept, drawn as a rectangle (the painter's own decoration allocates).
    QRect FSoulignement;
};
