/*
 * Shows a grid of undecided students against class parts, in which a click assigns a student to a
 * part. The choices are not held here: PreparerChoix keeps a pointer to the group-filling object,
 * the cells ask it what is available or decided, and CliquerCellule passes the click to it and
 * repaints. ChoisirPartiesElevesFenetre wraps the frame in a dialog, and the registration function
 * hands that to the filling code as a hook.
 */
#include "lists/ui/FrameChoixPartieDEleve.h"

#include "lists/ui/FicPiecesFenetres.h"

#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/dialogs/QxSkinBoiteDeDialogue.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/base/AfficherMessage.h"
#include "lists/RemplissageGroupes.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <memory>

namespace frame_choix_partie_eleve {

// LargeurTexte also serves as the minimum width of the frame when there are few parts.
constexpr int32_t LargeurEleves = 150, LargeurPartie = 100, HauteurLigne = 18, LargeurTexte = 400;

} // namespace frame_choix_partie_eleve
namespace fcp = frame_choix_partie_eleve;

TFrameChoixPartieEleve::TFrameChoixPartieEleve(QWidget* owner, TQxbsSkinData* skin) : TQxSkinFrame(owner, skin)
{
    resize(fcp::LargeurTexte, 200);
}

// Has to run before PreparerChoix, which uses the list, the panel and the label without testing
// them.
void TFrameChoixPartieEleve::ConstruireControles()
{
    // Loaded once and kept, since the cell drawing needs it at each repaint.
    FCoche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    PanelExplication = new QWidget(this);
    PanelExplication->setObjectName(QStringLiteral("PanelExplication"));
    LabelExplication = new QLabel(TexteTraduit("FrameChoixPartieDEleveExplication"), PanelExplication);
    LabelExplication->setObjectName(QStringLiteral("LabelExplication"));
    LabelExplication->setWordWrap(true);
    FListeChoix = ListeNommee(this, QStringLiteral("FListeChoix"));
    FListeChoix->Liste()->SetDefaultRowHeight(fcp::HauteurLigne);
    FListeChoix->SurAccederAuPremier = [](QObject*, TListCoord) { return true; };
    FListeChoix->SurAvancer = [](QObject*, TListCoord) { return true; };
    // The click chooses; it never selects a row.
    FListeChoix->SurRequeteSelection = [this](QObject*, TListCoord c) {
        // The list counts its title rows: with 2 of them, Y = 2 is student 0. A click on a title
        // gives a negative row, which CliquerCellule refuses.
        CliquerCellule(c.Y - FListeChoix->Liste()->FixedRows(), c.X);
        return false;
    };
    resize(fcp::LargeurTexte, 200);
}

// Sets up the grid for one group and then sizes the frame to it. The filling object is kept by
// address and must outlive the use of the frame.
void TFrameChoixPartieEleve::PreparerChoix(TRemplissageAutomatiqueGroupe& remplissage)
{
    FRemplissage = &remplissage;
    // These two lists fix the meaning of the grid: data row n is FEleves[n], and column c from 1
    // is FParties[c - 1].
    FEleves = remplissage.Indetermines();
    FParties = remplissage.Parties();
    // Clears the columns of an earlier call, so that preparing again does not add the parts a
    // second time.
    FListeChoix->SupprimerColonnes();
    FListeChoix->Liste()->SetFixedRows(2);
    // Two title rows: above each part, its class in angle brackets, then the part's name. The
    // students' column has a title on the second row only.
    auto titre = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& r, TListVokDrawState) {
        if (colonne == 0) {
            if (ligne == 1)
                DessinerTitreGras(l, r, TexteTraduit("FrameChoixPartieDEleveEleves"));
            return;
        }
        if (colonne < 1 || size_t(colonne) > FParties.size())
            return;
        const uint32_t partie = FParties[size_t(colonne - 1)];
        DessinerTitreGras(l, r,
                          QString::fromStdString(ligne == 0 ? "<" + NomClasse(ClasseDePartie(partie)) + ">"
                                                            : NomPartie(partie, 0)));
    };
    auto cellule = [this](TVokStringList* l, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = l->Canvas();
        const int32_t n = ligne - l->FixedRows();
        if (p == nullptr || FRemplissage == nullptr || n < 0 || size_t(n) >= FEleves.size())
            return;
        const uint32_t eleve = FEleves[size_t(n)];
        if (colonne == 0) {
            DessinerTexteCellule(*p, rect, 4, 2, QString::fromStdString(NomEleve(eleve)), DT_LEFT | DT_SINGLELINE);
            return;
        }
        if (colonne < 1 || size_t(colonne) > FParties.size())
            return;
        const uint32_t partie = FParties[size_t(colonne - 1)];
        // An unavailable part is filled with a list colour and left without a tick, which sets it
        // apart from the white cells that can be chosen.
        if (!FRemplissage->PartieDisponible(eleve, partie)) {
            p->fillRect(rect, TQxSkinListe::CouleurNiveauListe(l, 1, 0));
            return;
        }
        p->fillRect(rect, Qt::white);
        // The decision is asked for at each drawing, so a repaint is enough to move the tick after
        // a click.
        if (FRemplissage->PartieDecidee(eleve) == partie && !FCoche.isNull())
            p->drawImage(rect.left() + (rect.width() - FCoche.width()) / 2,
                         rect.top() + (rect.height() - FCoche.height()) / 2, FCoche);
    };
    FListeChoix->AjouterColonne("ColEleves", fcp::LargeurEleves, titre, nullptr, cellule, nullptr, std::string());
    // All the columns share the same two drawing functions, which find the part from the column
    // number; the parts must therefore be added in the order of FParties.
    for (size_t i = 0; i < FParties.size(); ++i)
        FListeChoix->AjouterColonne("ColPartie" + std::to_string(i + 1), fcp::LargeurPartie, titre, nullptr, cellule,
                                    nullptr, std::string());
    // The students' column stays in place while the parts scroll.
    if (!FParties.empty())
        FListeChoix->Liste()->SetFixedCols(1);
    FListeChoix->InitialiserLignes(int32_t(FEleves.size()), 0, 0);

    // One part needs 150 + 100 + 24 = 274, so the minimum of 400 applies; four parts need 574.
    const int32_t largeur = std::max(fcp::LargeurTexte, fcp::LargeurEleves + fcp::LargeurPartie * int32_t(FParties.size()) + 24);
    // The wrapped text's height depends on the width just computed, and the panel and the list
    // below are placed from it.
    LabelExplication->setGeometry(6, 4, largeur - 12, LabelExplication->heightForWidth(largeur - 12));
    PanelExplication->setGeometry(0, 0, largeur, LabelExplication->height() + 8);
    // Every row shown, up to a screenful; beyond, the list scrolls.
    const int32_t lignes = std::min<int32_t>(int32_t(FEleves.size()), 30) + 2;
    // Five students and the two title rows give 7 * 19 + 28 = 161. From 30 students on, the height
    // stays at 32 * 19 + 28 = 636.
    const int32_t hauteurListe = lignes * (fcp::HauteurLigne + 1) + 28;
    FListeChoix->setGeometry(0, PanelExplication->height(), largeur, hauteurListe);
    resize(largeur, PanelExplication->height() + hauteurListe);
    // The dialog follows the frame's final size, so this comes after the resize. In another kind
    // of host the cast gives null and only the frame is sized.
    if (auto* boite = dynamic_cast<TQxBoiteDeDialogueGenerale*>(BoiteDeDialogueParente(this))) {
        boite->SetCaption(TexteTraduit("FrameChoixPartieDEleveTitre") + QStringLiteral(" ") +
                          QString::fromStdString(groupes::NomGroupe(remplissage.Groupe())));
        boite->SetClientWidth(width());
        boite->SetClientHeight(height());
    }
}

// Column 0 holds the names and cannot be chosen. Row 2, column 3 offers FParties[2] to FEleves[2];
// the result is true only if the filling object accepts the choice.
bool TFrameChoixPartieEleve::CliquerCellule(int32_t ligne, int32_t colonne)
{
    if (FRemplissage == nullptr || ligne < 0 || size_t(ligne) >= FEleves.size() || colonne < 1 ||
        size_t(colonne) > FParties.size())
        return false;
    if (!FRemplissage->Choisir(FEleves[size_t(ligne)], FParties[size_t(colonne - 1)]))
        return false;
    FListeChoix->Liste()->update();
    return true;
}

// Returns true only when the dialog is closed with OK. Clicks reach `remplissage` as they are
// made, so a cancel is known to the caller by the false result alone.
bool ChoisirPartiesElevesFenetre(TRemplissageAutomatiqueGroupe& remplissage)
{
    std::unique_ptr<TQxSkinBoiteDeDialogue> boite(new TQxSkinBoiteDeDialogue(
        nullptr, {QxBOK, QxBCancel},
        TexteTraduit("WinAffRelationRessourceEleveAffectationdesElevesIndetermines") + QStringLiteral(" ") +
            QString::fromStdString(groupes::NomGroupe(remplissage.Groupe())),
        ClasseCadre<TFrameChoixPartieEleve>()));
    // The cast holds because the dialog was given this very frame class just above.
    auto* cadre = static_cast<TFrameChoixPartieEleve*>(boite->Cadre());
    cadre->PreparerChoix(remplissage);
    return boite->Executer() == ResultatModal(QxBOK);
}

// Fills the hooks through which the group filling opens its windows, and sets the caller's command
// to RemplirGroupesSelectionnes.
void InscrireFrameChoixPartieDEleve(std::function<void()>& remplirGroupes)
{
    VOK_UNITE_INSCRITE();
    CrochetsRemplissageGroupes& c = CrochetsDuRemplissageGroupes();
    c.ChoisirPartiesEleves = ChoisirPartiesElevesFenetre;
    c.InformerAvecCase = [](const std::string& titre, const std::string& texte, const std::string& caseACocher,
                            bool& coche) {
        // Set first, so the plain message, which has no box, still leaves the caller a defined
        // answer.
        coche = false;
        // Without a box caption an ordinary message is enough. The variant with a box receives
        // title and text as one string, separated by a blank line.
        if (caseACocher.empty())
            AfficherMessage(true, texte, titre, true, 0, BoutonsMessage::OK, 3 /* information */);
        else
            InformerAvecCase(QString::fromStdString(titre + "\n\n" + texte), QString::fromStdString(caseACocher), true,
                             coche);
    };
    remplirGroupes = RemplirGroupesSelectionnes;
}
