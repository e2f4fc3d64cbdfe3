/*
 * Fills a one-column list with the children of the selected guardians and turns a click on a row
 * into a request for that student's sheet. Actualiser gathers the student numbers into FEleves,
 * sizes the list and lays out the panel. The callback installed by Entrer reads the student record
 * at paint time, so a row holds a number and no copied text. The row rank is the index in FEleves
 * both for drawing and for clicking, which is why the list is set up without a title row.
 */
#include "lists/ui/FicheAffElevesDeResponsable.h"

#include "lists/WinAffEleve.h"
#include "lists/ui/WinAffEleve.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/WinAffResponsable.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/panels/QxSkinPanelTitre.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ListeCardinaux.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/ResponsablesEleves.h"

#include <QtGui/QPainter>

#include <algorithm>
#include <set>

namespace fiche_aff_eleves_de_responsable {

constexpr uint8_t GenreEleves = 4, GenreResponsables = 17;
// The five text lines of 19 pixels fill the 95-pixel row exactly; a sixth line in Entrer would
// need a taller row.
constexpr int32_t HauteurLigne = 95, Interligne = 19;

QString Format(const char* cle, const std::string& valeur)
{
    // A translated text that lacks the "%s" marker comes back unchanged, so the value would then
    // not appear.
    QString texte = TexteTraduit(cle);
    return texte.replace(QStringLiteral("%s"), QString::fromStdString(valeur));
}

} // namespace fiche_aff_eleves_de_responsable
namespace faer = fiche_aff_eleves_de_responsable;

TFicheAffElevesDeResponsable::TFicheAffElevesDeResponsable(QWidget* parent)
    : TFicheAffichagePanneau(nullptr, nullptr, QStringLiteral("PanelInfosEleve"), parent)
{
    ConstruireTitre();
    DemanderLargeur(200);
    FListe = ListeNommee(FPanneau, QStringLiteral("ListeEleves"));
    FListe->Liste()->SetFixedCols(0);
    FListe->Liste()->SetFixedRows(0);
    FListe->Liste()->SetDefaultRowHeight(faer::HauteurLigne);
    FListe->Liste()->SetVokOptions(AvecModification | SansSelection);
    // Painting a row makes another student current, so the list is given hooks that stack the
    // student position and take it back.
    FListe->SurSauverPointeurs = [](QObject*) { EmpilerPositionEleves(); };
    FListe->SurRestaurerPointeurs = [](QObject*) { DepilerPositionEleves(); };
    FPanneau->hide();
}

void TFicheAffElevesDeResponsable::Entrer()
{
    // Clearing first keeps a repeated Entrer from adding column "1" a second time.
    FListe->SupprimerColonnes();
    FListe->AjouterColonne(
        "1", 188, nullptr, nullptr,
        [this](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = l->Canvas();
            if (p == nullptr || ligne < 0 || size_t(ligne) >= FEleves.size())
                return;
            // The handle is read as the record itself, so e->Redoublant below belongs to this row
            // only once RendreEleveCourant has succeeded. The name, class and number getters rely
            // on the same call.
            TEleve* e = static_cast<TEleve*>(cadre::Handle(TableEleve));
            if (e == nullptr || !RendreEleveCourant(FEleves[size_t(ligne)]))
                return;
            QString lignes[5] = {
                QString::fromStdString(NomEleveCourant() + " " + PrenomEleveCourant()),
                faer::Format("FicAffElevesDeResponsableNeLe", DateNaissanceEleveCourante()),
                faer::Format("FicAffElevesDeResponsableClasse", NomClasseEleveCourant()),
                QStringLiteral("N° : ") + QString::fromStdString(NumeroNationalEleveCourant()),
                e->Redoublant != 0 ? TexteTraduit("FicAffElevesDeResponsableRedoublant") : QString(),
            };
            for (int32_t i = 0; i < 5; ++i) {
                QRect r(rect.left(), rect.top() + i * faer::Interligne, rect.width(), faer::Interligne);
                EcrireTexteCellule(*p, r, 5, 2, lignes[i], DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
            }
        },
        [this](TVokStringList*, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            OuvrirEleve(ligne);
        },
        std::string());
    FPanelTitre->SetCaption(TexteTraduit("WinConstEleves"));
    Actualiser(0);
}

void TFicheAffElevesDeResponsable::Actualiser(int32_t)
{
    FPanneau->show();
    // Two guardians can share a child, so the numbers go through a set: children {12, 7} and {7,
    // 30} give {7, 12, 30}. The set serves for membership alone; if the index runs 30, 7, 12, so
    // does FEleves.
    std::set<uint32_t> eleves;
    const TListeCardinaux& selection = InfosGenre(faer::GenreResponsables).Selection;
    for (uint32_t i = 0; i < selection.Nombre; ++i)
        ParcourirEnfantsDeResponsable(selection.Elements[i], [&] {
            eleves.insert(NumeroEleveCourant());
            return false;
        });
    // In the order of the students' name index.
    FEleves.clear();
    if (!eleves.empty())
        for (uint32_t e : cadre::NumerosDansIndex(TableEleve, 1))
            if (eleves.count(e) != 0)
                FEleves.push_back(e);
    FListe->InitialiserLignes(int32_t(FEleves.size()), 0, 0);
    Disposer();
    FListe->Liste()->update();
}

void TFicheAffElevesDeResponsable::OuvrirEleve(int32_t rang)
{
    if (rang < 0 || size_t(rang) >= FEleves.size())
        return;
    // The selection is replaced before the sheet is asked for, since it is what designates the
    // student. Without an AfficherAffichage hook the selection still changes, but no sheet is
    // requested.
    const uint32_t eleve = FEleves[size_t(rang)];
    ViderSelectionEleves();
    AjouterDansListeTrieeSansDoublon(eleve, InfosGenre(faer::GenreEleves).Selection);
    if (const auto& afficher = CrochetsDesFenetresResponsables().AfficherAffichage)
        afficher("VOK.ELEVE.FICHE");
}

void TFicheAffElevesDeResponsable::Disposer()
{
    const int32_t l = FPanneau->width(), h = FPanneau->height();
    FPanelTitre->setGeometry(0, 0, l, 20);
    // The list starts 3 pixels under the 20-pixel title: a panel 200 high leaves it 177, and one
    // 10 high leaves 0, not a negative height. The column is widened after this, from the space
    // the list then has.
    FListe->setGeometry(0, 23, l, std::max(0, h - 23));
    if (FListe->NombreColonnes() > 0)
        FListe->AffecterLargeurColonneNommee("1", std::max(20, FListe->LargeurDisponibleColonne(0)));
}
