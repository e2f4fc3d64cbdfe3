/*
 * Shows the four meeting wishes as rows of a two-column list, the teacher's in column 1 and the
 * guardians' in column 2, with one set of bits behind each column. The sets come in through
 * InitialiserFramePriorite, which builds the list on first use; the cell routine reads them at
 * paint time, and Choisir replaces one by a single bit, repaints and sends out the new caption.
 * ChoisirVoeuxRencontres puts the frame in a modal dialog, hooks the caption before the sets go
 * in, and copies the sets back on OK alone.
 */
#include "meetings/ui/FicSelecPrioriteRencontre.h"

#include "controls/panels/QxPanelTitre.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicheListeGenre.h"
#include "meetings/WinRencontre.h"
#include "meetings/ui/WinAffRencontre.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <array>
#include <bit>
#include <memory>

namespace frame_priorite_rencontre {

// Indexed by wish, 0 to 3, in step with TextesVoeux: the cell routine reads both with the same
// index, so an entry moved in one must move in the other.
constexpr std::array<const char*, 4> ImagesVoeux{"RencontreFacultative", "RencontreSouhaitee", "RencontrePrioritaire",
                                                 "CocheCroixRouge"};
constexpr std::array<const char*, 4> TextesVoeux{"Facultative", "Souhaitée", "Prioritaire", "Pas de rencontre"};

bool Plusieurs(uint8_t ensemble) { return std::popcount(ensemble) > 1; }
// The position of the one bit set: 0b0100 gives 2. An empty set and a set of several both give 0,
// which is also the first wish, so a caller that must tell them apart asks Plusieurs first.
uint8_t Seul(uint8_t ensemble)
{
    return ensemble != 0 && !Plusieurs(ensemble) ? uint8_t(std::countr_zero(ensemble)) : 0;
}

void DessinerImage(QPainter& p, const QRect& boite, const char* nom)
{
    const QImage& image = ImageRencontre(nom);
    if (!image.isNull())
        p.drawImage(boite.left() + (boite.width() - image.width()) / 2,
                    boite.top() + (boite.height() - image.height()) / 2, image);
}

} // namespace frame_priorite_rencontre
namespace fpr = frame_priorite_rencontre;

TFramePrioriteRencontre::TFramePrioriteRencontre(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin)
{
    resize(320, 240);
}

void TFramePrioriteRencontre::ConstruireControles()
{
    ListePriorite = new TQxSkinListe(this);
    ListePriorite->setObjectName(QStringLiteral("ListePriorite"));
    TVokStringList& l = *ListePriorite->Liste();
    l.SetVokOptions(SansSelection | AvecModification);
    // A click picks the wish of its row in its column.
    ListePriorite->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        // c.X counts from 0 and Choisir's columns from 1, hence the + 1. A click outside the cells
        // or on the title row is dropped here; a column past the second is refused by Choisir.
        const TListCoord c = ListePriorite->Liste()->CelluleAuPoint(x, y);
        if (bouton == Qt::LeftButton && c.X >= 0 && c.Y >= ListePriorite->Liste()->FixedRows())
            Choisir(c.X + 1, int32_t(LigneDeDonneesFicheListe(ListePriorite->Liste(), c.Y)));
    };
    l.SetColor(TColor(6737097));
    l.SetFixedColor(TColor(15073278));
    l.SetDefaultRowHeight(22);
}

void TFramePrioriteRencontre::InitialiserFramePriorite(uint8_t voeuxProfesseur, uint8_t voeuxResponsables)
{
    // Four wishes exist, so the low four bits are kept; a higher bit would make Plusieurs report a
    // difference that no row shows.
    FProfesseur = voeuxProfesseur & 0x0F;
    FResponsables = voeuxResponsables & 0x0F;
    ConstruireListePriorite();
    if (SurLegende)
        SurLegende(Legende());
}

void TFramePrioriteRencontre::ConstruireListePriorite()
{
    // The controls are built once, but the columns are removed and added again on each call, so a
    // second initialisation does not double them.
    if (ListePriorite == nullptr)
        ConstruireControles();
    ListePriorite->SupprimerColonnes();
    for (int32_t colonne : {1, 2}) {
        auto titre = [colonne](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste,
                                        colonne == 1 ? "FicSelecPrioriteRencontreDesiderataProf"
                                                     : "FicSelecPrioriteRencontreDesiderataResp",
                                        rect);
        };
        auto cellule = [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            // The subtraction is unsigned: data row 0 wraps to a huge value and is stopped by the
            // same test as a row past the fourth. That return comes before save(), so the
            // painter's state stays balanced.
            const uint32_t voeu = LigneDeDonneesFicheListe(liste, ligne) - 1;
            if (p == nullptr || voeu > 3)
                return;
            const uint8_t ensemble = colonne == 1 ? FProfesseur : FResponsables;
            p->save();
            // From the left edge: 20 pixels for the tick, 20 for the wish's picture, then the text
            // from 40.
            const QRect coche(rect.left(), rect.top(), 20, rect.height());
            if ((ensemble >> voeu) & 1u)
                fpr::DessinerImage(*p, coche, fpr::Plusieurs(ensemble) ? "CocheGrise" : "CocheVerte");
            fpr::DessinerImage(*p, QRect(rect.left() + 20, rect.top(), 20, rect.height()), fpr::ImagesVoeux[voeu]);
            QRect texte = rect;
            texte.setLeft(rect.left() + 40);
            DessinerTexteCellule(*p, texte, 3, 2, QString::fromUtf8(fpr::TextesVoeux[voeu]), DT_LEFT | DT_SINGLELINE);
            p->restore();
        };
        auto saisie = [this, colonne](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&,
                                      bool& continuer) {
            // Validating a cell picks the wish as a click does. Both may lead to Choisir for the
            // same cell without harm, since it sets the bit and does not toggle it.
            continuer = false;
            Choisir(colonne, int32_t(LigneDeDonneesFicheListe(liste, ligne)));
        };
        ListePriorite->AjouterColonne(std::to_string(colonne), 150, titre, nullptr, cellule, saisie, "");
    }
    TVokStringList& l = *ListePriorite->Liste();
    // One title row and the four wishes.
    l.SetRowCount(5);
    l.SetFixedRows(1);
    ListePriorite->InitialiserLignes(4, 0, 0);
    // Room for the scroll bars the list keeps.
    const int32_t largeur = ListePriorite->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur() + 4;
    const int32_t hauteur = ListePriorite->HauteurNecessaire() + TQxSkinListe::HauteurAscenseur() + 4;
    ListePriorite->setGeometry(0, 0, largeur, hauteur);
    resize(largeur, hauteur);
    // The frame may stand in a window that is not such a dialog, in which case it resizes itself
    // alone.
    if (auto* boite = qobject_cast<TQxCustomBoiteDeDialogue*>(window()); boite != nullptr && static_cast<QWidget*>(boite) != this) {
        boite->SetClientWidth(largeur);
        boite->SetClientHeight(hauteur);
    }
}

uint8_t TFramePrioriteRencontre::ChoixVoeuProfesseur() const { return fpr::Seul(FProfesseur); }
uint8_t TFramePrioriteRencontre::ChoixVoeuResponsables() const { return fpr::Seul(FResponsables); }
bool TFramePrioriteRencontre::VoeuProfesseurIndetermine() const { return fpr::Plusieurs(FProfesseur); }
bool TFramePrioriteRencontre::VoeuResponsablesIndetermine() const { return fpr::Plusieurs(FResponsables); }

void TFramePrioriteRencontre::Choisir(int32_t colonne, int32_t ligne)
{
    // Refuses what would shift to a bit outside the set: rows 1 to 4 give bits 0 to 3, so row 3
    // makes the set 0b0100. Any earlier mix in that column is lost, the other column is untouched.
    if (ligne < 1 || ligne > 4 || (colonne != 1 && colonne != 2))
        return;
    (colonne == 1 ? FProfesseur : FResponsables) = uint8_t(1u << (ligne - 1));
    ListePriorite->Liste()->viewport()->update();
    if (SurLegende)
        SurLegende(Legende());
}

std::string TFramePrioriteRencontre::Legende() const
{
    const std::string debut = TraduireCle("FicSelecPrioriteRencontrePriorite");
    // One mixed set is enough to leave the priority open. Past this test each set holds one wish
    // or none, and none counts as wish 0.
    if (VoeuProfesseurIndetermine() || VoeuResponsablesIndetermine())
        return debut + TraduireCle("FicSelecPrioriteRencontreIndeterminee");
    return debut + TextePriorite(PrioriteVoeux(ChoixVoeuProfesseur(), ChoixVoeuResponsables()));
}

bool ChoisirVoeuxRencontres(uint8_t& voeuxProfesseur, uint8_t& voeuxResponsables)
{
    const QString titre = QString::fromStdString(TraduireCle("WinAffRencontreTitreBoitePriorite"));
    // Owned by the active window, so that it stays above it.
    auto boite = std::make_unique<TQxSkinBoiteDeDialogue>(QApplication::activeWindow(), TQxBDBoutons{QxBOK, QxBCancel},
                                                          titre, ClasseCadre<TFramePrioriteRencontre>());
    auto* cadre = static_cast<TFramePrioriteRencontre*>(boite->Cadre());
    // Set before InitialiserFramePriorite, which sends the first caption; later the dialog would
    // open with its general title. The box is held by plain pointer, so the callback must not run
    // after the box is gone.
    cadre->SurLegende = [b = boite.get()](const std::string& legende) {
        b->setWindowTitle(QString::fromStdString(legende));
        if (b->Bandeau() != nullptr)
            b->Bandeau()->SetCaption(QString::fromStdString(legende));
    };
    cadre->InitialiserFramePriorite(voeuxProfesseur, voeuxResponsables);
    boite->AjusterTailleAuCadre();
    if (boite->Executer() != ResultatModal(QxBOK))
        return false;
    // Read while the box still exists, since the frame is reached through it. A column left alone
    // gives back its set as it came, several bits included.
    voeuxProfesseur = cadre->VoeuxProfesseur();
    voeuxResponsables = cadre->VoeuxResponsables();
    return true;
}
