/*
 * Draws, edits and reports the rows of the class list, where a row is a level, a class or a part
 * of a class. Painters and entry routines turn a grid row into a data position, and the entries
 * make that row's record current, call the model's change functions on it, mark the sort as
 * pending when the sorted column changed, and refresh. They share ContenuListeClasses, the sort
 * state and the current record of the class table, which any dialog in between may have moved. The
 * form's methods convert between rows and element codes, and InscrireWinAffClasseInterface
 * connects the commands, prints and menus.
 */
#include "lists/ui/WinAffClasse.h"

#include "lists/ChangementCalendrierClasses.h"
#include "lists/LignesListe.h"
#include "lists/WinAffClasse.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"
#include "settings/InfosBase.h"

#include "controls/dialogs/QxBoiteDeDialogue.h"
#include "controls/dialogs/QxMessagesNCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/WinAffichage.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicListeEtablissement.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/PiecesDialogues.h"
#include "lists/ui/LignesImpressionListes.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Niveaux.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinEquipePedagogique.h"
#include "placement/ui/FicAffClasseLibre.h"
#include "placement/ui/FicJoursGarantis.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/plannings/ListesPlanning.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_classes_ui {

// The genre of the list, used as the key of InfosGenre. Resource genres are numbered apart:
// LocaliserElement gives 2 for a class and 3 for a part.
constexpr uint8_t GenreClasses = 3;

// The table's shared record, not a copy: its fields are those of the class read last, so a caller
// must first make the wanted class current.
TClasse* ClasseUi() { return cadre::Article<TClasse>(TableClasse); }

void RafraichirCl(bool remplir = false) { ActualiserAffichages(true, remplir, false, 0); }

void TriClEnAttenteSi(uint8_t colonne)
{
    // The order is marked as out of date only if the changed column is the one sorted on. A new
    // head count in a list sorted by name leaves the flag alone.
    if (EtatTriListes().TriClasses == colonne)
        EtatTriListes().TriClassesEnAttente = true;
}

void DessinerCelluleCl(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    TypeContenuListeClasses& contenu = ContenuListeClasses;
    const TModeleLignesClasses& modele = ModeleLignesClasses();
    const bool niveaux = (contenu.Options & OptionsListeClasses::Niveaux) != 0;
    LigneListeClasses l{};
    CelluleClasse c;
    // The order of the tests counts: the first fills `l`, and the second reads its kind. A level
    // row asks for the level column whatever column is being painted, since its text runs over the
    // whole row.
    if (!LigneClasseALaPosition(contenu, LigneDeDonneesFicheListe(liste, ligne), l) ||
        !modele.CelluleDeLigne(l, l.Sorte == SorteLigneClasse::Niveau ? ColonneClasse::Niv : colonne, niveaux, c))
        return;
    const TCouleurCelluleClasse couleur = modele.Couleur(l, colonne, c, contenu.Options);
    // Brush, font and pen are changed below, so each way out from here on must restore the
    // painter, the early return of the level rows included.
    p->save();
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 && couleur.FondNormal)
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
    if (couleur.Gras) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
    }
    if (l.Sorte == SorteLigneClasse::Niveau) {
        // One text over the whole row, on the level colour.
        p->setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
        // Each cell draws the full text from the same origin and clips it to itself. With columns
        // at 0-99 and 100-199, the second cell starts the text at 0 as well and shows only what
        // falls from 100 on, so the slices join. The width is at least that of the cell.
        const int32_t premiere = liste->RectangleCellule(liste->FixedCols(), ligne).left();
        const int32_t derniere = liste->RectangleCellule(liste->ColCount() - 1, ligne).right();
        const QRect ligneEntiere(premiere, rect.top(), std::max(derniere - premiere, rect.width()), rect.height());
        p->setClipRect(rect);
        DessinerTexteCellule(*p, ligneEntiere, 3, 2, QString::fromStdString(c.Texte), DT_LEFT | DT_SINGLELINE);
        p->restore();
        return;
    }
    if (couleur.Alerte && (etat & gdSelected) == 0)
        p->setPen(Qt::red);
    // A part's name stands six blanks in, beside its mark, as in the group list.
    const bool nomDePartie = couleur.Marque != 0;
    DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(nomDePartie ? "      " + c.Texte : c.Texte),
                         FormatAlignement(c.Alignement));
    // The mark takes 5 pixels from 10 pixels in, within the room left by the blanks put before the
    // name.
    if (nomDePartie)
        p->fillRect(QRect(rect.left() + 10, rect.top() + 5, 5, 7), QColor::fromRgb(couleur.Marque));
    if (couleur.HorsEnseignement) {
        const QImage image = ChargerImageRessource(TClasseGraphique::Bitmap, "CocheCroixRouge");
        // The position centres a square of 16 pixels; an image of another size would need this
        // changed. An image that cannot be loaded leaves the cell without a cross.
        if (!image.isNull())
            p->drawImage(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2, image);
    }
    p->restore();
}

std::shared_ptr<IAffichageListe> ListeClassesAffichee() { return InfosGenre(GenreClasses).Affichage; }

// The prints' kinds: 0 a class row, 1 a part row; the level rows left out.
bool LigneImpressionCl(const LigneListeClasses& l, TLigneContenuListeImp& imp)
{
    if (l.Sorte == SorteLigneClasse::Niveau)
        return false;
    const bool partie = l.Sorte == SorteLigneClasse::Partie;
    // An element code holds the class in its low 16 bits and the part in its high 16 bits. For
    // 0x00050012, the class is 18 and the part 5: a part row prints as kind 1 with number 5, while
    // the class row 0x00000012 prints as kind 0 with number 18.
    imp = {uint8_t(partie ? 1 : 0), partie ? l.Element >> 16 : l.Element & 0xFFFF, 0};
    return true;
}

void RemplirImpressionCl(uint32_t drapeaux, TLignesContenuListeImp& lignes)
{
    // The print fills contents of its own with its own sort column, so the rows and the order on
    // the screen stay as they are.
    TypeContenuListeClasses contenu;
    LignesImpressionDesCopies(contenu, lignes, RemplirContenuListeClasses, EtatTriListes().TriClassesImpression,
                              drapeaux, NombreLignesClasses, LigneClasseALaPosition, LigneImpressionCl,
                              LibererContenuListeClasses);
}

// ---- Entries ----

// The row's record made current; false on the creation row, a level row or an inactive row.
bool AccederLigneEditee(TVokStringList* liste, int32_t ligne, LigneListeClasses& l)
{
    if (EstLigneCreationFicheListe(liste, ligne) ||
        !AccederLigneClasse(ContenuListeClasses, LigneDeDonneesFicheListe(liste, ligne)))
        return false;
    // Lignes points at the row that AccederLigneClasse has just reached. The copy is made before
    // the last test, so a caller can see why a level or inactive row was refused; when the row
    // could not be reached, `l` keeps what the caller put in it.
    l = *ContenuListeClasses.Lignes;
    return l.Sorte != SorteLigneClasse::Niveau && l.ActiveDansPeriode != 0;
}

std::string RognerCl(const std::string& texte)
{
    const size_t debut = texte.find_first_not_of(' ');
    // Only blanks are removed, at both ends: "  6A " has its first letter at 2 and its last at 3,
    // which gives two characters, "6A". The text of blanks alone was answered before, so the
    // second search always finds something.
    return debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

void NomDejaPrisCl()
{
    QApplication::beep();
    AfficherMessage(true, TraduireCle("FicRessoNomDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
}

void SaisirNomClasse(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer)
{
    // Set first, so that each early return ends the run of entries unless a line below decides
    // otherwise.
    continuer = false;
    if (cadre::ModeConsultation())
        return;
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    LigneListeClasses l{};
    std::string texte;
    if (!creation) {
        if (!AccederLigneClasse(ContenuListeClasses, LigneDeDonneesFicheListe(liste, ligne)))
            return;
        l = *ContenuListeClasses.Lignes;
        if (l.Sorte == SorteLigneClasse::Niveau)
            return;
        if (l.ActiveDansPeriode == 0) {
            // An inactive row is not edited, but the run of entries may pass over it.
            continuer = true;
            return;
        }
        texte = l.Sorte == SorteLigneClasse::Partie ? NomPartieCourante(0) : NomClasseCourante();
    } else if (!CreationClasseAutorisee())
        return;
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 16, true, false,
                              ToucheValidationRetourTabulation, finale, texte))
        return;
    texte = RognerCl(texte);
    bool reussi = true;
    // An empty text creates nothing and leaves a part's name alone, and neither counts as a
    // failure. For a class the empty text goes to ModifierNomClasseCourante, which accepts or
    // refuses it. A refusal shows the message and stops the run.
    if (creation)
        reussi = texte.empty() || CreerClasseDeLaListe(texte);
    else if (l.Sorte == SorteLigneClasse::Partie)
        reussi = texte.empty() || ModifierNomPartieDeClasseCourante(texte);
    else
        reussi = ModifierNomClasseCourante(texte);
    if (!reussi) {
        NomDejaPrisCl();
        return;
    }
    if (!creation) {
        TriClEnAttenteSi(ColonneClasse::Nom);
        RafraichirCl();
    } else if (!texte.empty()) {
        // The new row counts at once: rows and counter follow while the next class is typed.
        liste->InitialiserLignes(static_cast<int32_t>(NombreLignesClasses(ContenuListeClasses)), 0, 0);
        liste->Invalidate();
    }
    const bool parTabulation = finale == TypeToucheDeValidation::tvTabulationAvant;
    const bool dehors = (FinsSaisie() & FinSaisie::DeLExterieur) != 0;
    // Entry goes on after a text that is not empty, unless it was ended from outside the cell. A
    // forward tabulation goes on even then.
    continuer = !texte.empty() && (!dehors || parTabulation);
}

void SaisirEffectifClasse(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                          bool& continuer)
{
    continuer = false;
    LigneListeClasses l{};
    if (cadre::ModeConsultation() || EstLigneCreationFicheListe(liste, ligne))
        return;
    if (!AccederLigneEditee(liste, ligne, l)) {
        // `l` starts at zero, so a code other than 0 proves that the row was reached. An inactive
        // class or part is then passed over, while a level row or a row that was not reached stops
        // the run.
        continuer = l.Sorte != SorteLigneClasse::Niveau && l.ActiveDansPeriode == 0 && l.Element != 0;
        return;
    }
    const bool partie = l.Sorte == SorteLigneClasse::Partie;
    const int32_t ancien = partie ? cadre::Article<TPartieDeClasse>(TablePartieDeClasse)->Effectif : ClasseUi()->Effectif;
    uint32_t lu = 0;
    // A count of 0 is offered as an empty cell, so the user need not erase it before typing.
    if (!SaisirNombreDansListe(liste, colonneGrille, ligne, 3, ToucheValidationRetourTabulation, finale,
                               ancien == 0 ? std::string() : std::to_string(ancien), lu))
        return;
    const auto effectif = static_cast<int32_t>(lu);
    // The entry has run its own events and another record may be current by now. The row is made
    // current again so that the change reaches the class or part that was edited.
    AccederLigneClasse(ContenuListeClasses, LigneDeDonneesFicheListe(liste, ligne));
    if (partie)
        ModifierEffectifPartieDeClasseCourante(effectif);
    else
        ModifierEffectifClasseCourante(effectif);
    // The head count feeds two columns, and a sort on either one becomes out of date.
    TriClEnAttenteSi(ColonneClasse::Eff);
    TriClEnAttenteSi(ColonneClasse::EffSaisi);
    RafraichirCl((ContenuListeClasses.Options & OptionsListeClasses::Niveaux) != 0);
    // Filling an empty cell leads on to the next one, correcting a value does not: 0 changed to 25
    // continues, 24 changed to 25 stops.
    continuer = ancien == 0 && (FinsSaisie() & FinSaisie::DeLExterieur) == 0;
}

void SaisirInfosClasse(TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                       bool& continuer)
{
    continuer = false;
    LigneListeClasses l{};
    if (cadre::ModeConsultation() || !AccederLigneEditee(liste, ligne, l) ||
        ModeleLignesClasses().Editeur(l, ColonneClasse::Infos) == TEditeurClasse::Aucun)
        return;
    const std::string ancien = InfosClasseCourante();
    std::string texte = ancien;
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, 40, true, false, ToucheValidationRetour,
                              finale, texte))
        return;
    // Made current again for the same reason as in SaisirEffectifClasse.
    AccederLigneClasse(ContenuListeClasses, LigneDeDonneesFicheListe(liste, ligne));
    ModifierInfosClasseCourante(RognerCl(texte));
    TriClEnAttenteSi(ColonneClasse::Infos);
    RafraichirCl();
    continuer = ancien.empty() && (FinsSaisie() & FinSaisie::DeLExterieur) == 0;
}

// The entry routines of the class rows that open a chooser or switch a flag.
void SaisirChoixClasse(TVokStringList* liste, uint8_t colonne, int32_t ligne, bool& continuer)
{
    continuer = false;
    LigneListeClasses l{};
    if (cadre::ModeConsultation() || !AccederLigneEditee(liste, ligne, l) ||
        ModeleLignesClasses().Editeur(l, colonne) == TEditeurClasse::Aucun)
        return;
    // The low half of the code is the class on a part row too, so the choosers below act on the
    // class that the part belongs to.
    const uint32_t classe = l.Element & 0xFFFF;
    if (colonne == ColonneClasse::HS) {
        auto* p = cadre::Article<TPartieDeClasse>(TablePartieDeClasse);
        // The flag is switched by passing the opposite of its present value. When the change is
        // refused, neither the sort nor the display is touched.
        if (ModifierHorsEnseignementPartieDeClasseCourante(p->HorsEnseignement == 0)) {
            TriClEnAttenteSi(ColonneClasse::HS);
            RafraichirCl();
        }
        return;
    }
    switch (colonne) {
    case ColonneClasse::Niv: {
        std::vector<std::string> lignes;
        // The ranks run from 0 to the number of levels inclusive, so that a line's index is also
        // its rank: with 4 levels there are five lines, and index 2 is NiveauDeRang(2). Any line
        // added before them would have to be subtracted below.
        for (uint32_t r = 0; r <= NombreDeNiveaux(); ++r)
            lignes.push_back(LibelleNiveau(NiveauDeRang(r)));
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("WinAffClasseNiveaux"), TraduireCle("WinAffClasseAnnuler"), lignes,
                                        choisie) != 1 ||
            choisie < 0)
            return;
        // The question about the groups is put only for a class that belongs to one. Answering no
        // still changes the class, without passing the level on to its groups.
        const bool groupes = EstComposanteDUnGroupe(2, classe);
        const bool reporter =
            groupes && AfficherMessage(true, TraduireCle("WinAffClasseConfirmerRepercuterNiveauGroupes"), "", true, 0,
                                       BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
        // Two windows may have opened since the row was reached, so the class is read again before
        // it is changed.
        if (RendreCourantDe(ClasseUi(), classe) &&
            ModifierNiveauClasseCourante(NiveauDeRang(static_cast<uint32_t>(choisie)), reporter)) {
            TriClEnAttenteSi(ColonneClasse::Niv);
            RafraichirCl((ContenuListeClasses.Options & OptionsListeClasses::Niveaux) != 0);
        }
        return;
    }
    case ColonneClasse::MEF: {
        const auto& avec = CrochetsDeLaListeClasses().ClasseAvecMEF;
        // Decided before the chooser changes anything: entry goes on for a class that had none
        // yet, and also when the hook is not filled. The chooser itself works on the selected
        // classes, not on `classe` alone.
        continuer = !(avec && avec(classe));
        if (ChoisirMefClasses())
            RafraichirCl();
        return;
    }
    case ColonneClasse::Calendrier: {
        const uint32_t cible = CalendrierCibleBascule(ClasseUi()->Calendrier);
        // The calendar changes over the selected weeks. With none selected there is no period to
        // change, so the user is told which calendar and class are concerned and nothing is
        // written.
        if (cadre::SemainesSelectionnees().EstVide()) {
            const std::string titre = TraduireCle("WinAffClasseAffectationDuCalendrier") + " " +
                                      LibelleDuCalendrier(cible) + " " + TraduireCle("WinAffClasseImpossiblePourLaClasse") +
                                      " " + NomClasseCourante() + " !";
            AfficherMessage(true, TraduireCle("WinAffClassePourChangerLesClassesDeCalendrier"), titre, true, 0,
                            BoutonsMessage::OK, GenreMessage::Alerte);
            return;
        }
        BasculerCalendrierClasse(classe, cible);
        RafraichirCl();
        return;
    }
    case ColonneClasse::ProfPrincipal: {
        // Read before the chooser opens, because the chooser writes to this record at each click.
        continuer = ClasseUi()->ProfPrincipal < 2;
        if (!ChoisirProfsPrincipauxDeClasse(classe, liste))
            continuer = false;
        // Refreshed after a cancel too, since the clicks were written to the record and the former
        // teachers then put back.
        RafraichirCl();
        return;
    }
    case ColonneClasse::Mh: case ColonneClasse::JEG: case ColonneClasse::DJT: case ColonneClasse::TravDemi: {
        if (OuvrirJoursGarantis(GenreClasses) == 1) {
            continuer = true;
            // One window sets the values behind these four columns, so a sort on any of them is
            // out of date, not only a sort on the column that was opened.
            const uint8_t tri = EtatTriListes().TriClasses;
            if (tri == ColonneClasse::Mh || tri == ColonneClasse::JEG || tri == ColonneClasse::DJT ||
                tri == ColonneClasse::TravDemi)
                EtatTriListes().TriClassesEnAttente = true;
            RafraichirAffichageCourant();
        }
        return;
    }
    case ColonneClasse::Etablissement: {
        continuer = true;
        uint32_t etablissement = ClasseUi()->Etablissement;
        // Each step runs only if the one before succeeded. The class is made current again after
        // the chooser and after the confirmation, since either window may have moved the record;
        // the last step then writes to the right class.
        if (!ChoisirEtablissement(etablissement, TraduireCle("WinAffClasseChoixEtablissement")) ||
            !RendreCourantDe(ClasseUi(), classe) || !ConfirmerChangementEtablissement(etablissement) ||
            !RendreCourantDe(ClasseUi(), classe) || !ModifierEtablissementClasseCourante(etablissement)) {
            continuer = false;
            return;
        }
        TriClEnAttenteSi(ColonneClasse::Etablissement);
        RafraichirCl();
        return;
    }
    default: return;
    }
}

// ---- Main-teacher chooser ----

// The rows of the open chooser: none, then the teaching team.
std::vector<uint32_t> EquipeOuverte;
// This and EquipeOuverte are what the chooser's painters and click routine read, so they describe
// one open chooser at a time. The class number is not reset on closing and means nothing outside
// it.
uint32_t ClasseOuverte = 0;

void EcrireProfsPrincipaux(uint32_t classe, const ProfsPrincipaux& pp)
{
    TClasse* c = ClasseUi();
    // The class is read by its number first, so that the two fields go into its own record and not
    // into whichever was current. If it cannot be read, nothing is written.
    if (c == nullptr || !XiLireArticle(c, classe))
        return;
    c->ProfPrincipal = pp.Premier;
    c->ProfPrincipal2 = pp.Second;
    XiModifier(c);
}

// Read by the record number, the current class kept: the chooser's ticks ask it while they paint.
ProfsPrincipaux LireProfsPrincipaux(uint32_t classe)
{
    return cadre::SurArticle(TableClasse, classe, ProfsPrincipaux{}, [](void* h) {
        const auto* c = static_cast<const TClasse*>(h);
        return ProfsPrincipaux{c->ProfPrincipal, c->ProfPrincipal2};
    });
}

QRect RectangleEcranCl(const QWidget* controle)
{
    return controle != nullptr ? QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size()) : QRect();
}

} // namespace aff_classes_ui

using namespace aff_classes_ui;

CrochetsFenetresClasses& CrochetsDesFenetresClasses()
{
    static CrochetsFenetresClasses crochets;
    return crochets;
}

void TCustomFicheListeClasses::BrancherListeClasses()
{
    // The shared row routines receive a way to reach a row, a way to read the pointer to the row
    // reached, the search and the hint. The pointer is asked for through a function because it
    // changes with each access.
    ParcourirLignesGardees<GardePointeursClasses>(
        [](uint32_t ligne) { AccederLigneClasse(ContenuListeClasses, ligne); },
        [] { return static_cast<void*>(ContenuListeClasses.Lignes); }, ChercherLigneClasse, HintListeClasses);
}

void TCustomFicheListeClasses::AppliquerColonnes()
{
    TDefinitionColonne* table = TableColonnes();
    if (table == nullptr)
        return;
    // isHidden tells whether the list itself was hidden, whatever the state of its window, so the
    // last line gives back exactly that state. In between, the list does not show half-applied
    // columns.
    const bool visible = !FListe->isHidden();
    FListe->hide();
    FApplicationColonnes = true;
    const uint8_t contexte = ContexteColonnes();
    // With one place per hour there is no half hour to report, so that column is withdrawn.
    const bool parHeure = InfosBase().NombrePlacesParHeure == 1;
    {
        // The guard ends with this block, and the column table is back at its former record before
        // the definitions are applied.
        XiPositionGuard garde(table);
        if (parHeure && ChercherDefinitionColonne(contexte, GenreListeColonnes::Classes, "ColClasseTrouDemiHeure")) {
            // Clears three bits and leaves the others as stored: the column can no longer be
            // proposed, shown or sorted on.
            table->Options &= static_cast<uint8_t>(~(OptionsColonne::Proposee | OptionsColonne::Affichee |
                                                     OptionsColonne::Triable));
            XiModifier(table);
        }
    }
    AppliquerDefinitionsColonnes(*FListe, GenreListeColonnes::Classes);
    TEtatTriListes& e = EtatTriListes();
    // A sort on the withdrawn column would have nothing to show for it; the list goes back to
    // sorting by name.
    if (parHeure && e.TriClasses == IndiceColonneClasses("ColClasseTrouDemiHeure"))
        e.TriClasses = ColonneClasse::Nom;
    // Lowered before the stored sort is applied, so that AffecterTriStocke runs with the column
    // change finished.
    FApplicationColonnes = false;
    AffecterTriStocke();
    FListe->setVisible(visible);
}

void TCustomFicheListeClasses::LireSelection(TListeCardinaux& selection)
{
    // Emptied before the list is looked for: without a list the caller receives an empty
    // selection, not the former one.
    ReinitialiserListeCardinaux(selection);
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    const int32_t n = NombreLignesALire(*liste);
    std::vector<uint32_t> positions;
    // Selected rows are counted from 1, and the positions found are turned into element codes in
    // one call at the end.
    for (int32_t i = 1; i <= n; ++i)
        positions.push_back(liste->LigneSelectionnee(i));
    CodesDesLignesClasses(ContenuListeClasses, positions, selection);
}

void TCustomFicheListeClasses::EcrireSelection(const TListeCardinaux& selection)
{
    TQxSkinListe* liste = Liste();
    if (liste == nullptr)
        return;
    liste->ViderSelection();
    for (uint32_t i = 0; i < selection.Nombre; ++i) {
        const uint32_t position = PositionElementClasses(ContenuListeClasses, selection.Elements[i]);
        LigneListeClasses l{};
        // Position 0 means that the element is not in the list. Such codes are skipped, as are
        // rows inactive in the period, so fewer rows may be selected than were asked for.
        if (position != 0 && LigneClasseALaPosition(ContenuListeClasses, position, l) && l.ActiveDansPeriode != 0)
            liste->SelectionnerLigne(position);
    }
    liste->Liste()->update();
}

bool TCustomFicheListeClasses::LocaliserElement(uint32_t element, uint32_t& premiereRessource, uint8_t& premierGenre,
                                                uint32_t& derniereRessource, uint8_t& dernierGenre)
{
    const uint32_t position = PositionElementClasses(ContenuListeClasses, element);
    LigneListeClasses l{};
    if (position == 0 || !LigneClasseALaPosition(ContenuListeClasses, position, l) ||
        l.Sorte == SorteLigneClasse::Niveau) {
        // All four results are set to 0 on failure, so that nothing is left from an earlier call.
        premiereRessource = derniereRessource = 0;
        premierGenre = dernierGenre = 0;
        return false;
    }
    // Also makes the row's record current, which a caller may notice.
    AccederLigneClasse(ContenuListeClasses, position);
    premiereRessource = element & 0xFFFF;
    premierGenre = 2;
    // A part is given as a path from its class to itself: 0x00050012 yields resource 18 of genre
    // 2, then resource 5 of genre 3. A class is both ends of its own path.
    if (l.Sorte == SorteLigneClasse::Partie) {
        derniereRessource = element >> 16;
        dernierGenre = 3;
    } else {
        derniereRessource = premiereRessource;
        dernierGenre = 2;
    }
    return true;
}

void TCustomFicheListeClasses::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    // For another genre, or without a list, the three counters keep the values the caller gave
    // them.
    if (GenreCourant() != GenreClasses || Liste() == nullptr)
        return;
    total = static_cast<int32_t>(NombreDeClasses()) - 1; // the placeholder class
    affiches = static_cast<int32_t>(ClassesAffichees(ContenuListeClasses).size());
    TQxSkinListe* liste = ListeClassesAffichee()->Liste();
    // This counts selected rows, whereas the two counters above count classes.
    selectionnes = liste != nullptr ? liste->NombreLignesSelectionnees() : 0;
}

int32_t TCustomFicheListeClasses::ElementsAffiches(std::vector<uint32_t>& elements)
{
    // The classes are added after whatever the vector already holds, and the size returned
    // includes it. TousLesElements does the same.
    for (uint32_t c : ClassesAffichees(ContenuListeClasses))
        elements.push_back(c);
    return static_cast<int32_t>(elements.size());
}

int32_t TCustomFicheListeClasses::TousLesElements(std::vector<uint32_t>& elements)
{
    for (uint32_t c : ToutesLesClassesListees())
        elements.push_back(c);
    return static_cast<int32_t>(elements.size());
}

TRoutineDessinColonne RoutineCelluleClasse(uint8_t colonne) { return RoutineCelluleFicheListe(DessinerCelluleCl, colonne); }

std::string HintListeClasses(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne)
{
    const uint8_t indice = IndiceColonneClasses(liste.NomColonneVisible(colonneAffichee));
    // Index 0 stands for a column that the class list does not know, and gives an empty hint.
    if (indice == 0)
        return {};
    std::string texte = CelluleLigneClassesAPosition(ContenuListeClasses, ligne, indice).Texte;
    // The blanks that set a name in are of no use in a hint. A text made only of blanks becomes
    // empty, which is why npos is replaced by the size.
    if (indice == ColonneClasse::Nom)
        texte.erase(0, texte.find_first_not_of(' ') == std::string::npos ? texte.size() : texte.find_first_not_of(' '));
    return texte;
}

TRoutineSaisieColonne RoutineSaisieClasse(uint8_t colonne)
{
    // Here the editor depends on the column only; the routines check the row when an entry starts.
    // A column without an editor gets an empty function.
    switch (ModeleLignesClasses().Editeur(colonne)) {
    case TEditeurClasse::Nom: return SaisirNomClasse;
    case TEditeurClasse::Effectif: return SaisirEffectifClasse;
    case TEditeurClasse::Infos: return SaisirInfosClasse;
    case TEditeurClasse::Choix:
        // The column is captured because SaisirChoixClasse needs the class list's own column
        // index, while the grid passes its displayed position.
        return [colonne](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&, bool& continuer) {
            SaisirChoixClasse(liste, colonne, ligne, continuer);
        };
    case TEditeurClasse::Aucun: break;
    }
    return {};
}

void ContinuerEditionClasses(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation, TListCoord& suivant)
{
    auto* l = dynamic_cast<TVokStringList*>(liste);
    // The creation row is left out and `suivant` is then not written.
    if (l == nullptr || EstLigneCreationFicheListe(l, cellule.Y))
        return;
    const uint8_t colonne = IndiceColonneClasses(l->NomColonneVisible(cellule.X + 1));
    // An offset from the present cell, not a position: X stays 0, so entry remains in the same
    // column, and Y is the number of rows to move. An unknown column leaves both at 0.
    suivant = {0, 0};
    if (colonne != 0)
        suivant.Y =
            DecalageEditionSuivanteClasses(ContenuListeClasses, LigneDeDonneesFicheListe(l, cellule.Y), colonne);
}

bool ChoisirProfsPrincipauxDeClasse(uint32_t classe, const QWidget* origine)
{
    // Kept as the way back: the clicks below write to the class at once, so a cancel has to
    // restore this pair.
    const ProfsPrincipaux anciens = LireProfsPrincipaux(classe);
    TListeCardinaux equipe{};
    InitialiserListeCardinaux(equipe);
    ListerEquipePedagogique(2, classe, equipe, TypeDomaineHebdomadaire::Toutes());
    // The team is copied into the vector because the list that delivered it is released on the
    // next line, while the painters go on reading the rows until the window closes.
    EquipeOuverte.assign(equipe.Elements, equipe.Elements + equipe.Nombre);
    LibererListeCardinaux(equipe);
    ClasseOuverte = classe;

    TFicheSelection& f = *FicheSelection();
    // The selection window may still be showing another choice; it is cancelled before its columns
    // are replaced.
    if (f.isVisible())
        f.Annuler();
    f.Preparer(0, 0, false, false, false);
    f.SetCaption(TexteTraduit("WinAffClasseEquipePedagogique"));
    f.BoutonAnnuler->SetCaption(TexteTraduit("WinAffClasseAnnuler"));
    f.ListeSelection->SupprimerColonnes();
    // The first data row is 0, for no teacher, and the next ones follow the team: with one fixed
    // row, grid row 1 gives 0 and grid row 2 gives EquipeOuverte[0]. A row past the end gives -1.
    // The 64-bit type keeps -1 apart from any teacher number.
    const auto professeurDeLigne = [](TVokStringList* l, int32_t ligne) -> int64_t {
        const int32_t i = ligne - l->FixedRows();
        if (i == 0)
            return 0;
        return i > 0 && i <= static_cast<int32_t>(EquipeOuverte.size()) ? EquipeOuverte[static_cast<size_t>(i - 1)] : -1;
    };
    f.ListeSelection->AjouterColonne(
        "1", 40, nullptr, nullptr,
        [professeurDeLigne](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const int64_t p = professeurDeLigne(l, ligne);
            // The pair is read from the record at each paint, so the ticks follow a click as soon
            // as the list is repainted.
            const ProfsPrincipaux pp = LireProfsPrincipaux(ClasseOuverte);
            // Both the row without a teacher and rows past the end are left without a tick.
            if (p <= 0 || l->Canvas() == nullptr || (uint32_t(p) != pp.Premier && uint32_t(p) != pp.Second))
                return;
            static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
            if (!image.isNull())
                l->Canvas()->drawImage(rect.left() + (rect.width() - image.width()) / 2,
                                       rect.top() + (rect.height() - image.height()) / 2, image);
        },
        nullptr, "");
    f.ListeSelection->AjouterColonne(
        "2", 235, nullptr, nullptr,
        [professeurDeLigne](TVokStringList* l, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            const int64_t p = professeurDeLigne(l, ligne);
            if (p < 0 || l->Canvas() == nullptr)
                return;
            const std::string texte = p == 0 ? TraduireCle("WinAffClasseAucun") : NomCompletProfesseur(uint32_t(p), 5);
            EcrireTexteCellule(*l->Canvas(), rect, 0, 2, QString::fromStdString(texte), DT_LEFT | DT_SINGLELINE);
        },
        nullptr, "");
    f.ListeSelection->Liste()->SetVokOptions(AvecModification);
    // Every click applies the rule to the class at once; the list shows the ticks that follow.
    f.SurChangementSelection = [](TFicheSelection& fiche) {
        // The routine can be called with nothing selected, and then there is no row to read.
        if (fiche.ListeSelection->NombreLignesSelectionnees() == 0)
            return;
        const uint32_t ligne = fiche.ListeSelection->LigneSelectionnee(1);
        // Selected rows count from 1 and the first is the one without a teacher, hence the shift
        // by 2. With a team of 3, row 2 gives index 0, row 4 gives index 2, and row 5 falls
        // outside and counts as no teacher.
        const uint32_t professeur = ligne <= 1 || ligne - 1 > EquipeOuverte.size() ? 0 : EquipeOuverte[ligne - 2];
        EcrireProfsPrincipaux(ClasseOuverte, AppliquerChoixProfPrincipal(LireProfsPrincipaux(ClasseOuverte), professeur,
                                                                         ProfesseurSansNom()));
        fiche.ListeSelection->Liste()->update();
    };
    // One row more than the team, for the choice of no teacher.
    const int32_t resultat = f.Executer(RectangleEcranCl(origine), static_cast<int32_t>(EquipeOuverte.size()) + 1);
    // The window outlives this call. Left in place, the routine would write main teachers to
    // ClasseOuverte during the next choice made in it.
    f.SurChangementSelection = nullptr;
    bool change = false;
    if (resultat == 1) {
        // Nothing saved yet of an empty first with a second: the second becomes the first.
        ProfsPrincipaux pp = LireProfsPrincipaux(classe);
        // The pair (none, 12) is stored as (12, none) before it is validated against the one kept
        // at the start.
        if (pp.Premier == ProfesseurSansNom() && pp.Second != ProfesseurSansNom())
            EcrireProfsPrincipaux(classe, {pp.Second, ProfesseurSansNom()});
        change = ValiderProfsPrincipaux(classe, anciens);
    } else
        EcrireProfsPrincipaux(classe, anciens);
    // With the team emptied, a late paint finds no teacher for the rows below the first and draws
    // nothing there.
    EquipeOuverte.clear();
    return change;
}

void ChoisirProfsPrincipaux()
{
    const TypeInfosListe& infos = InfosGenre(GenreClasses);
    if (infos.ASelectionner.Nombre == 0 || cadre::ModeConsultation())
        return;
    // Only the first element of the list is treated, even when it holds several.
    const uint32_t code = infos.ASelectionner.Elements[0];
    // A part has no main teacher.
    if (code > 0xFFFF)
        return;
    TQxSkinListe* liste = infos.Affichage->Liste();
    if (ChoisirProfsPrincipauxDeClasse(code, liste))
        RafraichirCl();
}

bool ChoisirMefClasses()
{
    std::vector<uint32_t> classes;
    const TypeInfosListe& infos = InfosGenre(GenreClasses);
    for (uint32_t i = 0; i < infos.Selection.Nombre; ++i)
        if (infos.Selection.Elements[i] <= 0xFFFF)
            classes.push_back(infos.Selection.Elements[i]);
    const auto& choisir = CrochetsDesFenetresClasses().ChoisirMefClasses;
    // Several classes: the change is confirmed, when the preference asks for confirmations.
    const auto confirmer = [n = classes.size()] {
        // Fewer than two classes, or the preference switched off, count as agreement without a
        // question. The tests stand in this order so that the message opens only when it is
        // needed.
        return n < 2 || !PreferencesUtilisateur().AfficherConfirmations ||
               AfficherMessage(true, TraduireCle("WinAffClasseConfirmerModifMEFClasse"), "", true, 0,
                               BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui;
    };
    // False as well when no class is selected or the hook is not filled, and the sort then stays
    // as it was.
    if (classes.empty() || !choisir || !choisir(classes, confirmer))
        return false;
    TriClEnAttenteSi(ColonneClasse::MEF);
    return true;
}

void ChoisirMefClassesEtActualiser()
{
    if (ChoisirMefClasses())
        RafraichirCl();
}

void ChangerEtablissementClassesSelectionnees()
{
    if (cadre::ModeConsultation())
        return;
    TListeCardinaux codes{};
    InitialiserListeCardinaux(codes);
    // The codes are copied so that the change works on the selection as it was before the chooser
    // opened. The copy is released on both paths, whether an establishment is chosen or not.
    CopierListeCardinaux(InfosGenre(GenreClasses).Selection, codes);
    uint32_t etablissement = 0;
    if (codes.Nombre > 0 && ChoisirEtablissement(etablissement, TraduireCle("WinAffClasseChoixEtablissement")))
        ChangerEtablissementClasses(codes, etablissement);
    LibererListeCardinaux(codes);
}

void InscrireWinAffClasseInterface(const TEditionClassesShell& edition)
{
    VOK_UNITE_INSCRITE();
    CrochetsListeClasses& k = CrochetsDeLaListeClasses();
    k.Selection = [](uint8_t liste, TListeCardinaux& selection) {
        const TypeInfosListe& infos = InfosGenre(GenreClasses);
        // 1 asks for the selected rows; any other value gives the second list, the one that
        // ASelectionner holds.
        CopierListeCardinaux(liste == 1 ? infos.Selection : infos.ASelectionner, selection);
    };
    k.Selectionner = [](const TListeCardinaux& codes) {
        TypeInfosListe& infos = InfosGenre(GenreClasses);
        // The stored selection and the rows shown as selected are set together, so that they
        // agree.
        CopierListeCardinaux(codes, infos.Selection);
        infos.Affichage->EcrireSelection(codes);
    };
    k.ConfirmerAvecCase = [](const std::string& titre, const std::string& texte, const std::string& caseACocher,
                             bool& coche) {
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, SkinDesBoites());
        boite.SetTitreMessage(QString::fromStdString(titre));
        boite.SetMessage(QString::fromStdString(texte));
        boite.AjouterCaseACocher(QString::fromStdString(caseACocher), 0, QStringLiteral("Case"), -1, coche, nullptr);
        boite.Executer();
        // The tick is given back after a no as well; only the returned value says whether the user
        // agreed.
        coche = boite.CaseCochee(QStringLiteral("Case"));
        return ResultatModal(boite.BoutonPresse()) == ResultatMessage::Oui;
    };
    k.ConfirmerAvecDeuxChoix = [](const std::string& titre, const std::string& question, const std::string& ligne,
                                  const std::string& choix1, const std::string& choix2, bool& premier) {
        TQxConfirmationNCheckBox boite(nullptr, {QxBYes, QxBNo}, SkinDesBoites());
        boite.SetTitreMessage(QString::fromStdString(titre));
        boite.SetMessage(QString::fromStdString(question));
        boite.SetMessageQuestion(QString::fromStdString(ligne));
        boite.AjouterBoutonRadio(QString::fromStdString(choix1), 0, QStringLiteral("Choix1"), -1, premier, nullptr);
        boite.AjouterBoutonRadio(QString::fromStdString(choix2), 0, QStringLiteral("Choix2"), -1, !premier, nullptr);
        boite.Executer();
        // The two radio buttons exclude each other, so reading the first is enough. Like the tick
        // above, it is written whatever the answer.
        premier = boite.CaseCochee(QStringLiteral("Choix1"));
        return ResultatModal(boite.BoutonPresse()) == ResultatMessage::Oui;
    };
    k.RafraichirClassesLibres = [] {
        // The window is refreshed only when it exists and is active.
        if (TFicheAffClasseLibre* f = FicheAffClasseLibre(); f != nullptr && f->Active())
            f->Actualiser(0);
    };
    // The class genre of the shell's per-genre selections: an element code is its class and part.
    InfosGenre(GenreClasses).ConvertisseurElement = [](uint32_t element, uint32_t& converti, uint32_t& a, uint32_t& b,
                                                       uint32_t& c) {
        // The decoder writes the two genres as bytes, while the converter returns 32-bit values,
        // hence the copies that follow.
        uint8_t genreRessource = 0, genreElement = 0;
        uint32_t partie = 0;
        DecoderElementClasse(element, converti, genreRessource, genreElement, partie);
        a = genreRessource;
        b = genreElement;
        c = partie;
        return true;
    };
    CrochetsDeImpressionCommun().RemplirContenuListeClasses = RemplirImpressionCl;
    // The planning lists print the class parts under their classes when the list shows them.
    CrochetsDesListesPlanning().ClassesAvecParties = [] { return EtatAffRessource().ClassesAvecParties; };

    edition.AffecterEffectif = [](uint8_t genre) {
        // The shell passes the genre being edited; a genre other than the class one is ignored
        // here and in the next routine.
        if (genre == GenreClasses)
            ModifierEffectifDeLaSelection();
    };
    edition.AffecterNiveau = [](uint8_t genre) {
        if (genre == GenreClasses)
            ModifierNiveauDeLaSelection();
    };
    // The calendar chooser of the Edit menu's calendar change: the labels in rank order, beside the class list.
    CrochetsDuChangementCalendrierClasses().ChoisirRangCalendrier = []() -> uint32_t {
        std::vector<std::string> lignes;
        for (uint32_t rang = 1; rang <= NombreCalendriers(); ++rang)
            lignes.push_back(LibelleDuCalendrier(CalendrierDuRang(rang)));
        int32_t choisie = -1;
        if (ChoisirTexteDansLaSelection(TraduireCle("WinAffClasseCalendrier"), TraduireCle("WinAffClasseAnnuler"),
                                        lignes, choisie) != 1 ||
            choisie < 0)
            return 0;
        return static_cast<uint32_t>(choisie) + 1;
    };
    edition.AffecterMEFClasses = ChoisirMefClassesEtActualiser;
    edition.AffecterProfPrincipal = ChoisirProfsPrincipaux;
    edition.AffecterEtablissement = ChangerEtablissementClassesSelectionnees;
    // The class genre's deletion; the other genres stay with the lists that fill them.
    edition.SupprimerSelection = [autre = crochets::Envelopper(edition.SupprimerSelection)](uint8_t genre) {
        // The routine already in place was captured before this one replaced it, so a deletion in
        // another genre still reaches it, if there was one.
        if (genre != GenreClasses) {
            if (autre)
                autre(genre);
            return;
        }
        // The selected rows become the second list, which the deletion works on.
        TypeInfosListe& infos = InfosGenre(GenreClasses);
        CopierListeCardinaux(infos.Selection, infos.ASelectionner);
        SupprimerClassesSelectionnees();
        // Emptied afterwards, so that the codes of the deletion do not remain for the next command
        // that reads this list.
        ReinitialiserListeCardinaux(infos.ASelectionner);
    };
}
