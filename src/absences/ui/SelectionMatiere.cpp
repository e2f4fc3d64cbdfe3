/*
 * Shows a modal list of subjects with their code and label, and returns the one chosen.
 * TFrameDecoSelecMatiere holds the list behind the rows: Remplir rebuilds it from
 * MatieresDeSelection according to the check box, the window's cell callback reads it by row
 * number, and Valider turns the selected row back into a subject. Row numbers therefore make sense
 * just for the list of the latest filling.
 */
#include "absences/ui/SelectionMatiere.h"

#include "controls/lists/QxSelec.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/WinMatiere.h"

#include <algorithm>

std::vector<uint32_t> MatieresDeSelection(bool seulementExtraites)
{
    // By sort value, the record order between equals (the order the subject lists give).
    struct Ligne {
        int32_t Tri;
        uint32_t Matiere;
    };
    std::vector<Ligne> lignes;
    auto* m = static_cast<TMatiere*>(cadre::Handle(TableMatiere));
    if (m == nullptr)
        return {};
    // The loop moves the shared subject table from record to record; the guard puts its position
    // back on leaving.
    XiPositionGuard garde(m);
    for (uint32_t n : NumerosDansIndex(TableMatiere, 0)) {
        if (!XiLireArticle(m, n) || (seulementExtraites && m->EstExtraite == 0))
            continue;
        // Taken before the code and label are looked up, so that the sort value is that of the
        // record just read whatever those calls do to the table.
        const int32_t tri = m->ValeurTriMatiere;
        if (CodeMatiere(n).empty() && LibelleMatiere(n).empty())
            continue;
        lignes.push_back({tri, n});
    }
    // Lines read as (sort 5, subject 12), (3, 20), (5, 7) come out as 20, 12, 7. A plain sort
    // could swap 12 and 7.
    std::stable_sort(lignes.begin(), lignes.end(), [](const Ligne& a, const Ligne& b) { return a.Tri < b.Tri; });
    std::vector<uint32_t> matieres;
    for (const Ligne& l : lignes)
        matieres.push_back(l.Matiere);
    return matieres;
}

TFrameDecoSelecMatiere::TFrameDecoSelecMatiere(uint32_t matiereCourante, bool seulementExtraites)
    : FMatiereCourante(matiereCourante)
{
    setObjectName(QStringLiteral("FrameDecoSelecMatiere"));
    resize(200, 24);
    SkinCheckBoxExtraites = new TQxSkinCheckBox(this);
    SkinCheckBoxExtraites->setObjectName(QStringLiteral("SkinCheckBoxExtraites"));
    SkinCheckBoxExtraites->SetCaption(QStringLiteral("Seulement les extraites"));
    SkinCheckBoxExtraites->SetChecked(seulementExtraites);
    SkinCheckBoxExtraites->setGeometry(4, 2, 192, 20);
    SkinCheckBoxExtraites->OnClick = [this](QObject*) { Rafraichir(0); };
}

bool TFrameDecoSelecMatiere::Remplir(TQxSelec*, TSelectionSelec& selection, int32_t& nombreLignes, int32_t)
{
    FMatieres = MatieresDeSelection(SkinCheckBoxExtraites->Checked());
    nombreLignes = int32_t(FMatieres.size());
    selection.clear();
    // The current subject is found again by its number, because ticking the box shifts the rows.
    // If the filter has removed it, nothing is preselected.
    const auto trouve = std::find(FMatieres.begin(), FMatieres.end(), FMatiereCourante);
    if (trouve != FMatieres.end())
        selection.push_back(int32_t(trouve - FMatieres.begin()));
    return false;
}

// An empty selection or a row outside the list stores 0, the value meaning no choice, and still
// returns true. With several rows selected, the first one counts.
bool TFrameDecoSelecMatiere::Valider(TQxSelec*, const TSelectionSelec& selection)
{
    FChoisie = !selection.empty() && selection.front() >= 0 && size_t(selection.front()) < FMatieres.size()
                   ? FMatieres[size_t(selection.front())]
                   : 0;
    return true;
}

uint32_t ChoisirMatiereDansListe(uint32_t matiereCourante, bool seulementExtraites, const QRect& rectangle)
{
    // Declared before the window, whose cell callback keeps a reference to it, so it is destroyed
    // after the window.
    TFrameDecoSelecMatiere deco(matiereCourante, seulementExtraites);
    const auto& skin = CrochetsDeLaSaisie().DonneesSkin;
    TQxSelecAvecHandlers fenetre(
        nullptr, rectangle, skin ? skin() : nullptr, QStringLiteral("Sélection matière"),
        [&deco](TQxSelec*, int32_t colonne, int32_t ligne, bool, TCelluleSelec& cellule) {
            // Negative rows are the title row; subjects start at row 0.
            if (ligne < 0) {
                cellule.Texte = TraduireCle(colonne == 0 ? "WinConstCode" : "WinConstLibelle");
                return;
            }
            const auto& matieres = deco.Matieres();
            if (size_t(ligne) < matieres.size())
                cellule.Texte = colonne == 0 ? CodeMatiere(matieres[size_t(ligne)]) : LibelleMatiere(matieres[size_t(ligne)]);
        });
    fenetre.setObjectName(QStringLiteral("SelectionMatiere"));
    fenetre.FixerLargeursColonnes({-60, -140});
    fenetre.FixerHauteursTitres({1.0});
    if (deco.ExecuterDans(&fenetre, osModale, false) != ResultatSelec::Ok)
        return 0;
    // With subject 8 current, choosing 8 gives 0 and choosing 9 gives 9, so the caller can take a
    // non-zero result as a real change.
    return deco.Choisie() == matiereCourante ? 0 : deco.Choisie();
}
