#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>

// The frame of a planning page: the header line (establishment, file, date and page number) and the title
// lines under the grids, drawn with the planning page output in the geometry of EtatPlanning().

// The three parts of the header line of page `page`, the date and time given.
struct TPartiesEntetePlanning {
    QString Gauche, Milieu, Droite;
    // Left, two spaces, middle, two spaces, right.
    QString Ligne() const { return Gauche + QStringLiteral("  ") + Milieu + QStringLiteral("  ") + Droite; }
};
TPartiesEntetePlanning PartiesEntetePlanning(int32_t page, const QString& dateEtHeure);

// The free title of a special planning (the special plannings dialog fills it); the plannings of resources
// take the title of their planning kind in the options.
QString& TitreLibrePlanningSpecial();
// At most 5 lines, from the text's own lines filled word by word while narrower than `limite` on the
// printer canvas's current font; a word wider than the limit alone is left out.
QStringList LignesTitrePlanning(QString texte, int32_t limite);

// The page counted (`compteurPages` + 1), its header line and title lines drawn.
void DessinerCadrePage(int32_t& compteurPages);
