/*
 * Prints the teachers of the current meeting session with their rooms, either as one two-column
 * table or as lists headed by a room. The tick boxes write their state into FOptions, and the base
 * form then calls the overrides, which read it: DisposerLignes makes the rows, DefinirColonnes the
 * columns, and DessinerCellule paints each cell by the kind of the current row. These three must
 * see the same UneListeParSalle, because it decides both how many columns there are and what a
 * row's name field holds. Printing also hides the page header for the rooms' lists, for the time
 * of the print only.
 */
#include "meetings/ui/FicheImpRencontreListeProfesseur.h"

#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/buttons/QxSkinGroupBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/files/Proprietes.h"
#include "framework/base/Dictionnaire.h"
#include "lists/WinAffProfesseur.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/WinRelationSessionRencontreProfSalle.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/Professeurs.h"
#include "printing/DefinitionsImpression.h"
#include "printing/lists/LargeursPonderees.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"
#include "printing/ui/QxSkinImprimante.h"

#include <QtGui/QPainter>

namespace fiche_imp_rencontre_liste_professeur {

using GS = GenreLigneImpSalle;

constexpr uint16_t Centre = FormatTexteBande::Centre | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;
constexpr uint16_t Gauche = FormatTexteBande::Gauche | FormatTexteBande::CentreVertical | FormatTexteBande::LigneSeule;

TParametresFicheImpListe Parametres()
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = "FicImpRencontreListeProfesseurImpressionListe";
    p.CleTitrePage = "FicImpRessourceProfesseurListeListe";
    p.AvecOptions = false;
    p.AvecPeriode = false;
    // There is no choice of every teacher: CompterRessources reports 0 for it, and DisposerLignes
    // only tells the selection from the displayed list.
    p.SansChoixTout = true;
    p.LignesDisposees = true;
    p.LignesMinimum = LignesMinimumSallesRencontre;
    p.CoeffHauteurLigne = 1.0;
    p.Largeur = 553;
    p.Hauteur = 499;
    return p;
}

} // namespace fiche_imp_rencontre_liste_professeur
namespace firlp = fiche_imp_rencontre_liste_professeur;

TFicheImpRencontreListeProfesseur::TFicheImpRencontreListeProfesseur(QWidget* owner)
    : TFicheImpLignesDisposees(firlp::Parametres(), owner), FPrenom(this)
{
    // The count is the one CompterRessources gives for the extraction, so the message appears when
    // the teacher list display has no rows, even if the session itself has teachers.
    if (NombreLignesProfesseurs(ContenuListeProfesseurs) == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
    TQxSkinImprimante* imprimante = Imprimante();
    // The starting settings of the printer panel, under the same title key as in Parametres. The
    // header is on here, but CliquerBouton can still turn it off for one print.
    imprimante->OnInitialiserLesParametres = [imprimante](QObject*) {
        imprimante->SetDateAffichage(true);
        imprimante->SetEnteteAffichage(true);
        imprimante->SetPiedAffichage(false);
        imprimante->SetA_TitrePage(TraduireCle("FicImpRessourceProfesseurListeListe"));
        imprimante->SetA_PiedPage(std::string());
    };
    FGroupBoxDisposition = new TQxSkinGroupBox(this);
    FGroupBoxDisposition->setObjectName(QStringLiteral("GroupBoxDisposition"));
    FGroupBoxDisposition->resize(533, 60);
    FGroupBoxDisposition->hide();
    FCheckParSalle = new TQxSkinCheckBox(FGroupBoxDisposition);
    FCheckParSalle->setObjectName(QStringLiteral("CheckBoxUneListeParSalle"));
    FCheckParSalle->setGeometry(10, 16, 500, 17);
    FCheckParPage = new TQxSkinCheckBox(FGroupBoxDisposition);
    FCheckParPage->setObjectName(QStringLiteral("CheckBoxUneListeParPage"));
    // Set in 16 pixels from the box above because it depends on it: Montrer greys it out while
    // there is no list per room.
    FCheckParPage->setGeometry(26, 36, 484, 17);
    // Montrer runs after the option is stored, so that the page box below is enabled or greyed at
    // once. The page box's own handler needs no such call, since nothing else depends on it.
    FCheckParSalle->OnClick = [this](QObject*) {
        FOptions.UneListeParSalle = FCheckParSalle->Checked();
        Montrer();
    };
    FCheckParPage->OnClick = [this](QObject*) { FOptions.UneListeParPage = FCheckParPage->Checked(); };
}

TFicheImpRencontreListeProfesseur::~TFicheImpRencontreListeProfesseur() = default;

QWidget* TFicheImpRencontreListeProfesseur::CadreContenu() const { return FGroupBoxDisposition; }

void TFicheImpRencontreListeProfesseur::CompterRessources(int32_t& selection, int32_t& extraction, int32_t& tout)
{
    selection = int32_t(SelectionsAffichage().Professeurs.size());
    extraction = int32_t(NombreLignesProfesseurs(ContenuListeProfesseurs));
    tout = 0;
}

void TFicheImpRencontreListeProfesseur::ChargerOptionsFiche(TProprietes& p)
{
    // With nothing saved, the print is the single table. The page option is already true at that
    // point, so the first time the user asks for lists per room, each room gets its own page.
    FOptions.UneListeParSalle = p.LireBooleen("B_UneListeParSalle", false);
    FOptions.UneListeParPage = p.LireBooleen("B_UneListeParPage", true);
    FGroupBoxDisposition->SetCaption(QStringLiteral(" ") + TexteTraduit("FicImpPlanningRencontreDisposition") +
                                     QStringLiteral(" "));
    FCheckParSalle->SetCaption(TexteTraduit("FicImpRencontreListeProfesseurClasseeParSalle"));
    FCheckParPage->SetCaption(TexteTraduit("FicImpRencontreListeProfesseurUneSalleParPage"));
    Montrer();
    FPrenom.Charger(p);
    FPrenom.Placer(*Imprimante());
}

void TFicheImpRencontreListeProfesseur::Montrer()
{
    // Ticked without notification, so that showing the options does not run the click handlers,
    // one of which calls this method. The page box is greyed, not unticked: its value is kept and
    // comes back when the lists per room are chosen again.
    FCheckParSalle->CocherSansNotification(FOptions.UneListeParSalle);
    FCheckParPage->CocherSansNotification(FOptions.UneListeParPage);
    FCheckParPage->setEnabled(FOptions.UneListeParSalle);
}

void TFicheImpRencontreListeProfesseur::EnregistrerOptionsFiche(TProprietes& p)
{
    p.Ajouter("B_UneListeParSalle", ValeurBooleen(FOptions.UneListeParSalle));
    p.Ajouter("B_UneListeParPage", ValeurBooleen(FOptions.UneListeParPage));
    FPrenom.Enregistrer(p);
}

bool TFicheImpRencontreListeProfesseur::CliquerBouton(uint32_t bouton)
{
    TQxSkinImprimante* imprimante = Imprimante();
    // Puts the header setting back when the method ends, by a return or by an exception. The
    // present value is read as the guard is built, so the guard must stay above the line that
    // hides the header.
    struct TEntete {
        TQxSkinImprimante* imprimante;
        bool valeur;
        ~TEntete() { imprimante->SetEnteteAffichage(valeur); }
    } entete{imprimante, imprimante->EnteteAffichage()};
    // Only buttons 1 and 2 hide the header, and only for the rooms' lists. The base call below has
    // to run while the guard is alive, since the header is restored as soon as this method
    // returns.
    if (FOptions.UneListeParSalle && (bouton == 1 || bouton == 2))
        imprimante->SetEnteteAffichage(false);
    return TFicheImpLignesDisposees::CliquerBouton(bouton);
}

void TFicheImpRencontreListeProfesseur::PreparerImpression() { Rapport().ImprimeNomBaseEnTete = false; }

std::vector<TLigneImpSalleRencontre> TFicheImpRencontreListeProfesseur::DisposerLignes(uint32_t N)
{
    // The teachers come sorted by name, the default of the sort argument, and are either the
    // selected ones or those displayed. They are then paired with their rooms, with names in the
    // form chosen in the first name panel, and last laid out as rows. The same room option goes
    // into both steps, so records and rows agree on the layout.
    const std::vector<uint32_t> parNom = ProfesseursImpressionRencontres(Imprimante()->RessourceSelection());
    const std::vector<TProfesseurSalleImp> professeurs =
        ProfesseursSallesSession(parNom, SessionRencontreCourante(), FOptions.UneListeParSalle, FPrenom.FormeNom());
    return LignesImpSallesProfesseurs(professeurs, FOptions, N, NombreRelationsDeSalle);
}

void TFicheImpRencontreListeProfesseur::DefinirColonnes(TQRVCLBande& bande)
{
    bande.ViderColonnes();
    // The rooms' lists have one column over the full width. The table shares it by weights out of
    // 900: a printable width of 900 gives 500 to the names and 300 to the rooms, and leaves 100
    // free.
    const double largeur = Rapport().LargeurImprimable;
    // The table leaves the last ninth of the width empty.
    const std::vector<double> largeurs = FOptions.UneListeParSalle ? LargeursPonderees(largeur, {500})
                                                                   : LargeursPonderees(largeur, {500, 300}, 0, 900);
    AjouterColonnes(
        bande, largeurs,
        [this](TQRVCLBande& b, QPainter& canevas, const QRect& rect, uint32_t ligne, size_t colonne,
               const TEtatLigne& etat) { DessinerCellule(b, ligne, canevas, rect, colonne, etat); },
        true);
}

void TFicheImpRencontreListeProfesseur::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas,
                                                        const QRect& rect, size_t colonne, const TEtatLigne& etat)
{
    // Of the fixed lines, only the first cell of the first one is drawn: the session's label and
    // its day. The text is clipped to that cell, so a long one does not run over its neighbour.
    if (etat.LigneFixe) {
        if (ligne != 0 || colonne != 0)
            return;
        const uint32_t session = SessionRencontreCourante();
        const std::string texte = TraduireCle("FicCalculRencontresSession") + " " + TraduireCle("FicCalculRencontresDu") +
                                  " " + TexteJourSession(session);
        bande.PeindreFond(canevas, rect, clWhite, true);
        bande.AppliquerPolice(canevas, clBlack, false, false);
        canevas.setClipRect(rect);
        TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(texte), FormatTexteBande::LigneSeule, false,
                                 QString());
        return;
    }
    // Below the fixed lines, everything is read from the current row; without one there is nothing
    // to draw.
    if (FCourante == nullptr)
        return;
    const TLigneImpSalleRencontre& l = *FCourante;
    const bool parSalle = FOptions.UneListeParSalle;
    switch (l.Genre) {
    case firlp::GS::Blanche:
        return;
    case firlp::GS::Entete:
        // In a room's list the heading's name field holds the room's label, printed bold and two
        // points larger than the report's font (10 becomes 12). In the table the same row holds
        // the two column titles, one in the name field and one in the room field.
        if (parSalle) {
            bande.PeindreFond(canevas, rect, clWhite, true);
            bande.AppliquerPolice(canevas, clBlack, true, false);
            QFont police = canevas.font();
            police.setPointSize(Rapport().PoliceTaille + 2);
            canevas.setFont(police);
            TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(l.Nom), firlp::Centre, false, QString());
        } else
            bande.DessinerCellule(canevas, rect, QString::fromStdString(colonne == 0 ? l.Nom : l.Salle), firlp::Centre,
                                  BorduresBande::Toutes, TQxSkinListe::CouleurPremierSkin(6), true, false, clWhite,
                                  false);
        return;
    case firlp::GS::Professeur: {
        // Only the table has a second column, so the code after this return draws a teacher's name
        // in either layout.
        if (colonne == 1) {
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Salle), firlp::Gauche, BorduresBande::Toutes,
                                  clWhite, false, false, clBlack, false);
            return;
        }
        QRect cellule = rect;
        if (parSalle)
            cellule = bande.RectCellules(rect, 1, 1, int32_t(ligne), 2);
        bande.PeindreFond(canevas, cellule, clWhite, true);
        // The font must be set before the names are measured below, since TronquerTexte works on
        // the canvas.
        bande.AppliquerPolice(canevas, clBlack, false, false);
        QRect texte = cellule.adjusted(2, 0, -2, 0);
        if (parSalle) {
            // Set in from the left when the longest names still fit.
            const QRect retrait = texte.adjusted(texte.width() / 5, 0, 0, 0);
            // The indent is a fifth of the width: 100 for a text 500 wide, leaving 400. It is
            // judged on a fixed long sample and not on the teacher's own name, so that rows of
            // equal width take the same left edge and the names line up under their room.
            QString exemple = QStringLiteral("Mme XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX X.");
            if (!TQRVCLBande::TronquerTexte(exemple, canevas, retrait, QStringLiteral(".")))
                texte = retrait;
        }
        QString nom = QString::fromStdString(l.Nom);
        const bool coupe = TQRVCLBande::TronquerTexte(nom, canevas, texte, QStringLiteral("."));
        // A name that is too long while first names print in full is asked again in form 6, in
        // place of the cut text. With initials or without first names, the cut text is kept.
        if (coupe && FPrenom.Prenom() && !FPrenom.Initiale()) {
            nom = QString::fromStdString(NomCompletProfesseur(l.Professeur, 6));
            canevas.setClipRect(texte);
        }
        TQRVCLBande::EcrireTexte(canevas, texte, nom, firlp::Gauche, false, QString());
        if (!parSalle)
            TQRVCLBande::TracerBordures(canevas, cellule, BorduresBande::Toutes, clBlack);
        return;
    }
    }
}

void InscrireFicheImpRencontreListeProfesseur()
{
    // Registered under the class name. One form serves whatever definition is passed, so the
    // argument is unused, and each call hands the caller a new form to own.
    InscrireFabriqueImpression("TFicheImpRencontreListeProfesseur", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpRencontreListeProfesseur>();
    });
}
