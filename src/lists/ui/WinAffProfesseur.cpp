/*
 * Supplies the teacher list with its drawing, title and editing routines, its row callbacks, and
 * the commands that change the selected teachers. A cell turns its grid row into a data row, then
 * into a teacher of the shared ContenuListeProfesseurs. An edit makes that teacher current, writes
 * the value, flags a pending re-sort and refreshes the windows. The menu commands instead take a
 * copy of the selection, ask for the value, confirm and write to the whole list, sharing their
 * column descriptions with the in-cell choosers. The final registration function connects all this
 * to the menus, printing, deletion and absence code.
 */
#include "lists/ui/WinAffProfesseur.h"

#include "lists/LignesListe.h"
#include "lists/WinAffProfesseur.h"
#include "lists/WinColon.h"
#include "lists/WinTri.h"

#include "absences/WinAbsen.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/edits/SaisieDuree.h"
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
#include "framework/time/OutilDuree.h"
#include "framework/time/Temps.h"
#include "framework/base/Dictionnaire.h"
#include "lists/SuppressionProfesseurs.h"
#include "lists/WinMatiere.h"
#include "lists/ui/FicChoixFamille.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicSelec.h"
#include "lists/ui/LignesImpressionListes.h"
#include "model/records/Civilites.h"
#include "model/records/Disciplines.h"
#include "model/records/Professeurs.h"
#include "model/records/Statuts.h"
#include "model/records/WinMatiere.h"
#include "placement/ui/FicJoursGarantis.h"
#include "printing/WinImpressionCommunVOK.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <algorithm>

// Named, not anonymous: the batches of the build join the files of a folder.
namespace aff_professeurs_ui {

// The creation row: the fixed row just above the data, when the list has one.

constexpr uint8_t GenreProfesseurs = 2;

// Step 1 of every cell: the plain background unless consulted, selected or an edited column.
void FondProf(TVokStringList* liste, QPainter& p, uint8_t colonne, TListVokDrawState etat)
{
    // When one of the conditions fails, the brush already set on the painter stays, so a selected
    // or edited cell keeps the background prepared for it.
    if (!cadre::ModeConsultation() && (etat & gdSelected) == 0 &&
        ModeleLignesProfesseurs().FondNormal(colonne, ContenuListeProfesseurs.Source))
        p.setBrush(QCouleur(TQxSkinListe::CouleurFondListe(liste)));
}

void CocheProf(QPainter& p, const QRect& rect)
{
    // The image is loaded at the first tick drawn and then kept for all later cells. A 16 pixel
    // tick in a 40 pixel wide cell starts 12 pixels from its left edge.
    static const QImage image = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
    if (!image.isNull())
        p.drawImage(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2,
                    image);
}

void DessinerConseilsProf(QPainter& p, const QRect& rect, TListVokDrawState etat, uint32_t professeur)
{
    p.setPen(Qt::NoPen);
    // The background is filled before the council figures are asked for, so a teacher without
    // figures still gets a painted, empty cell.
    p.fillRect(rect, p.brush());
    uint32_t total = 0, marques = 0;
    if (!ModeleLignesProfesseurs().Conseils(professeur, total, marques))
        return;
    // The right half takes the remainder of an odd width: a cell of 41 pixels splits into 20 and
    // 21, with no unpainted column between them.
    const int32_t moitie = rect.width() / 2;
    const QRect gauche(rect.left(), rect.top(), moitie, rect.height());
    const QRect droite(rect.left() + moitie, rect.top(), rect.width() - moitie, rect.height());
    EcrireTexteCellule(p, gauche, 3, 2, QString::number(total), DT_RIGHT | DT_SINGLELINE);
    QFont police = p.font();
    police.setBold(true);
    police.setItalic(true);
    p.setFont(police);
    // A selected row keeps its own text colour, so that blue is not written on the selection
    // background.
    if ((etat & gdSelected) == 0)
        p.setPen(Qt::blue);
    EcrireTexteCellule(p, droite, 3, 2, QString("( %1 )").arg(marques), DT_LEFT | DT_SINGLELINE);
}

void DessinerTauxRencontreProf(QPainter& p, const QRect& rect, uint32_t professeur)
{
    // A rate of exactly 100 keeps the normal pen; 101 is the first one in red. The pen is not put
    // back here: the caller's save and restore enclose this drawing.
    const int32_t taux = ModeleLignesProfesseurs().TauxRencontre(professeur);
    if (taux > 100)
        p.setPen(Qt::red);
    DessinerTexteCellule(p, rect, 3, 2, QString::fromStdString(TexteTauxRencontre(taux)), DT_RIGHT | DT_SINGLELINE);
}

void DessinerCelluleProf(TVokStringList* liste, uint8_t colonne, int32_t ligne, QRect& rect, TListVokDrawState etat)
{
    QPainter* p = liste->Canvas();
    if (p == nullptr)
        return;
    // A row with no teacher behind it draws nothing. This return comes before the painter is
    // saved, so the save and the restore further down stay paired.
    const uint32_t position = LigneDeDonneesFicheListe(liste, ligne);
    const uint32_t professeur = ProfesseurALaPosition(ContenuListeProfesseurs, position);
    if (professeur == 0)
        return;
    const TModeleLignesProfesseurs& modele = ModeleLignesProfesseurs();
    p->save();
    FondProf(liste, *p, colonne, etat);
    // Columns 27 and 53 show figures computed by the model and have their own drawing. Another
    // column is drawn when the model has an editor for it, and otherwise its cell is left
    // untouched.
    if (colonne == 27)
        DessinerConseilsProf(*p, rect, etat, professeur);
    else if (colonne == 53)
        DessinerTauxRencontreProf(*p, rect, professeur);
    else if (const TypeColonneProfesseur* c = modele.Editeur(colonne)) {
        const TCelluleProfesseur cellule = modele.Cellule(professeur, colonne);
        DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(cellule.Texte), FormatAlignement(c->Alignement));
        // The two ticked columns: a tick where the teacher has the mark.
        if ((colonne == 24 || colonne == 30) && !cellule.Vide)
            CocheProf(*p, rect);
    }
    p->restore();
}

void DessinerTitreProf(TVokStringList* liste, int32_t colonne, QRect& rect, bool ajout)
{
    std::string nom;
    // The painter obtained here has to be given back with a restore, which each path below does
    // once.
    QPainter* p = PinceauDeTitre(liste, colonne, nom);
    if (p == nullptr)
        return;
    const uint8_t indice = IndiceColonneProfesseurs(nom);
    // Only the family title (4) and the council title (27) are special. For the others the painter
    // is restored first, because the common title drawing starts again from the list itself.
    if (indice != 4 && indice != 27) {
        p->restore();
        DessinerTitreFicheListe(liste, GenreListeColonnes::Professeurs, colonne, rect);
        return;
    }
    if (indice == 4) {
        EcrireTitreAuCrayon(*p, rect, TitreFamilleAffichee(2));
    } else {
        QString court, longue;
        TitresDeColonne(GenreListeColonnes::Professeurs, nom, court, longue);
        const int32_t x = DessinerImageDeTitre(*p, rect, ajout ? "+AjoutItem" : "crayon");
        // The text zone ends 15 pixels after the measured title, but never beyond the cell. From x
        // = 20 with a title 40 wide it would end at 75, and a cell whose right edge is 60 cuts it
        // to 60. The measure uses the font before it is reduced, so the smaller text has room.
        const int32_t fin = std::min<int32_t>(x + QFontMetrics(p->font()).horizontalAdvance(court) + 15, rect.right());
        QFont petite = p->font();
        // Qt gives a point size of -1 for a font set in pixels, and a size must be positive. The
        // lower bound of 1 covers that case as well as very small fonts.
        petite.setPointSize(std::max(petite.pointSize() - 2, 1));
        p->setFont(petite);
        EcrireTexteCellule(*p, QRect(x, rect.top(), fin - x, rect.height()), 0, 2, court,
                           DT_CENTER | DT_SINGLELINE);
        if (!ajout) {
            // The hook may be unset, which counts as no session chosen: the box then shows the
            // translated "all" text. Otherwise it shows the first two characters of the session
            // name, cut after the conversion to QString so that an accented letter is not split.
            const auto& s = CrochetsDuDessinProfesseurs().NomSessionConseils;
            const std::string session = s ? s() : std::string();
            const QString code = session.empty() ? TexteTraduit("FicRessoTous")
                                                 : QString::fromStdString(session).left(2);
            // The box takes what the title leaves of the cell, two pixels in from each side. It is
            // drawn for the ordinary title and not for the variant used for adding.
            const QRect boite = QRect(QPoint(fin, rect.top()), rect.bottomRight()).adjusted(2, 2, -2, -2);
            p->setBrush(Qt::white);
            DessinerTexteCellule(*p, boite, 0, 0, code, DT_CENTER | DT_SINGLELINE);
        }
    }
    p->restore();
}

std::shared_ptr<IAffichageListe> ListeProfesseursAffichee() { return InfosGenre(GenreProfesseurs).Affichage; }

void RemplirImpressionProf(uint32_t drapeaux, TLignesContenuListeImp& lignes)
{
    // Printing fills a content of its own with the print sort column, so the rows, the order and
    // the current position of the displayed list are not disturbed. Each row gives one print line.
    TypeContenuListeProfesseurs contenu;
    LignesImpressionDuContenu(contenu, lignes, RemplirContenuListeProfesseurs,
                              EtatTriListes().TriProfesseursImpression, drapeaux, NombreLignesProfesseurs,
                              [](const TypeContenuListeProfesseurs& c, uint32_t position, TLigneContenuListeImp& imp) {
                                  imp = {0, ProfesseurALaPosition(c, position), 0};
                                  return true;
                              },
                              LibererContenuListeProfesseurs);
}

// ---- Editing ----

void RafraichirProfesseurs() { ActualiserAffichages(true, false, false, 0); }

// Raises the pending re-sort when the list is sorted on the edited column.
void TriEnAttenteSi(uint8_t colonne)
{
    // This only raises a flag and moves no row itself. Either match is enough: the column recorded
    // in the content or the stored sort of the list.
    if (ContenuListeProfesseurs.Colonne == colonne || EtatTriListes().TriProfesseurs == colonne)
        EtatTriListes().TriProfesseursEnAttente = true;
}

// The records of a reference table, the placeholder first, in label order after it.
std::vector<uint32_t> ReferencesParLibelle(const cadre::Table& table, std::string (*libelle)(uint32_t))
{
    std::vector<uint32_t> numeros = cadre::NumerosDansIndex(table, 0);
    // The comparison follows the user's language, so accented labels fall where a reader expects
    // them. The sort is stable: records with the same label keep their order from the index.
    std::stable_sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
        return QString::localeAwareCompare(QString::fromStdString(libelle(a)), QString::fromStdString(libelle(b))) < 0;
    });
    return numeros;
}

} // namespace aff_professeurs_ui

bool ChoisirEntreeDeReference(const char* titre, const char* annuler, const std::vector<uint32_t>& numeros,
                              std::string (*libelle)(uint32_t), uint32_t courant, uint32_t& choisi)
{
    std::vector<std::string> lignes;
    int32_t preselection = -1;
    for (size_t i = 0; i < numeros.size(); ++i) {
        lignes.push_back(libelle(numeros[i]));
        if (numeros[i] == courant)
            preselection = static_cast<int32_t>(i);
    }
    int32_t ligne = -1;
    // A result other than 1 is a refusal, and an accepted dialog may still have no line chosen. In
    // both cases choisi keeps the value it had, so callers must look at the return value first.
    if (ChoisirTexteDansLaSelection(TraduireCle(titre), TraduireCle(annuler), lignes, ligne, preselection) != 1 ||
        ligne < 0 || ligne >= static_cast<int32_t>(numeros.size()))
        return false;
    choisi = numeros[static_cast<size_t>(ligne)];
    return true;
}

namespace aff_professeurs_ui {

std::string NomDisciplineChoix(uint32_t d) { return NomDiscipline(d, " "); }

bool ChoisirCivilite(uint32_t courant, uint32_t& choisi)
{
    return ChoisirEntreeDeReference("FicRessoCivilites", "FicRessoBoutonFermer",
                            ReferencesParLibelle(TableCivilite, LibelleCivilite), LibelleCivilite, courant, choisi);
}
bool ChoisirDiscipline(uint32_t courant, uint32_t& choisi)
{
    return ChoisirEntreeDeReference("FicRessoDisciplines", "FicRessoBoutonFermer",
                            ReferencesParLibelle(TableDiscipline, NomDisciplineChoix), NomDisciplineChoix, courant,
                            choisi);
}
bool ChoisirStatut(uint32_t courant, uint32_t& choisi)
{
    return ChoisirEntreeDeReference("FicRessourcesStatutTitre", "WinAffRessourceAnnuler",
                            ReferencesParLibelle(TableStatut, LibelleStatut), LibelleStatut, courant, choisi);
}
bool ChoisirHSMax(double& duree)
{
    std::vector<std::string> lignes;
    // The 21 lines run from no time at all to 10 hours in steps of half an hour, the values coming
    // from DureeHSMaxDeLigne so that the text and the stored duration agree.
    for (int32_t r = 1; r <= 21; ++r)
        lignes.push_back(TOutilDuree::DureeEnChaine(TypeDuree{DureeHSMaxDeLigne(r)}));
    int32_t ligne = -1;
    if (ChoisirTexteDansLaSelection(TraduireCle("FicRessoHSMax"), TraduireCle("FicRessoBoutonFermer"), lignes, ligne) !=
            1 ||
        ligne < 0)
        return false;
    duree = DureeHSMaxDeLigne(ligne + 1);
    return true;
}
std::string LibelleMatierePref(uint32_t m)
{
    // The subject without a name gets an explicit "no subject" text, so that it can be recognised
    // and picked in the list.
    return m == MatiereSansNom() ? TraduireCle("FicMatieAucunematiere") : LibelleMatiere(m);
}
bool ChoisirMatierePref(uint32_t courant, uint32_t& choisi)
{
    return ChoisirEntreeDeReference("WinAffProfesseurSelectionnerMatierePreferentielle", "WinAffProfesseurAnnuler",
                            ReferencesParLibelle(TableMatiere, LibelleMatierePref), LibelleMatierePref, courant,
                            choisi);
}

// The selected teachers (the teachers entry's first list), after the confirmation asked from two on.
bool SelectionConfirmee(const char* cle, TListeCardinaux& liste, bool toujours = false)
{
    // The command works on a copy, so a selection that changes while dialogs are open does not
    // alter what was confirmed. The caller initialises the copy and frees it. An empty selection
    // is refused; a single teacher passes without a question unless toujours is set.
    CopierListeCardinaux(InfosGenre(GenreProfesseurs).Selection, liste);
    if (liste.Nombre == 0)
        return false;
    if (liste.Nombre < 2 && !toujours)
        return true;
    return AfficherMessage(true, TraduireCle(cle), "", true, 0, BoutonsMessage::Oui | BoutonsMessage::Non, 0) ==
           ResultatMessage::Oui;
}

// A command on the selection: the choice, the confirmation, the change of every selected teacher.
template <class Choisir, class Modifier>
void CommandeSurSelection(const char* cle, uint8_t colonne, Choisir choisir, Modifier modifier, bool toujours = false)
{
    // Without an open teacher table or a selection the command stops here, before any dialog
    // appears.
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    if (p == nullptr || InfosGenre(GenreProfesseurs).Selection.Nombre == 0)
        return;
    // The value is chosen before the confirmation is asked, so cancelling the chooser ends the
    // command without a further question.
    if (!choisir())
        return;
    TListeCardinaux liste;
    InitialiserListeCardinaux(liste);
    if (SelectionConfirmee(cle, liste, toujours)) {
        modifier(liste);
        // The sort comes before the refresh so that the windows are redrawn in the new order. It
        // is skipped when the list is sorted on some other column, whose order this change does
        // not touch.
        if (colonne != 0 && EtatTriListes().TriProfesseurs == colonne)
            TrierListeProfesseurs(0, true, false);
        RafraichirProfesseurs();
    }
    LibererListeCardinaux(liste);
}

// Reads the value that the chooser preselects. The first selected teacher speaks for all: if the
// selected teachers differ, the values of the others are not looked at. An empty selection asks
// for teacher 0.
uint32_t ReferenceCourante(uint32_t (*champ)(const TProfesseur&))
{
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    const uint32_t premier = InfosGenre(GenreProfesseurs).Selection.Nombre > 0
                                 ? InfosGenre(GenreProfesseurs).Selection.Elements[0]
                                 : 0;
    return SurArticleLu(p, premier, 0u, [&] { return champ(*p); });
}

void SaisirTexte(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                 TypeToucheDeValidation& finale, bool& continuer)
{
    // Set at once, so that each early return below ends the chain of edits instead of opening
    // another cell.
    continuer = false;
    const TypeColonneProfesseur& c = ColonnesProfesseurs()[colonne];
    const bool creation = EstLigneCreationFicheListe(liste, ligne);
    TypeContenuListeProfesseurs& contenu = ContenuListeProfesseurs;
    std::string texte;
    bool vide = true;
    if (creation) {
        // The creation row accepts text only in columns that know how to create a teacher, and
        // only while creation is permitted.
        if (c.Creation == nullptr || !CreationProfesseurPermise())
            return;
    } else {
        if (!AccederProfesseurDeLigne(contenu, LigneDeDonneesFicheListe(liste, ligne)))
            return;
        // The text and the emptiness are read before the entry opens, since the question asked
        // later is whether the cell was empty before the user typed.
        texte = TexteCelluleProfesseur(contenu, colonne, false);
        vide = CelluleProfesseurVide(contenu, colonne, false);
    }
    if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonneGrille, ligne, c.LongueurMax, true, c.Obligatoire != 0,
                              ToucheValidationRetourTabulation, finale, texte))
        return;
    const size_t debut = texte.find_first_not_of(' ');
    // Outer spaces are removed and inner ones kept: "  Du Pont " has its first letter at 2 and its
    // last at 8, so 7 characters are taken, "Du Pont". Text made of spaces alone becomes empty.
    // The result goes into the content because the column callbacks receive nothing else.
    contenu.ValeurEdition.Texte =
        debut == std::string::npos ? std::string() : texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
    const bool parTouche =
        finale == TypeToucheDeValidation::tvRetour || finale == TypeToucheDeValidation::tvTabulationAvant;
    // Editing goes on to another cell when this one was empty and was ended by Enter or Tab from
    // within the list. Correcting an existing value, or leaving by clicking elsewhere, stops
    // there. A creation counts as empty.
    continuer = vide && parTouche && (FinsSaisie() & FinSaisie::DeLExterieur) == 0;
    bool reussi = false;
    // A new teacher is sorted into the list at once, while a changed one only raises the pending
    // re-sort further down. A column without a modification callback is treated as a refusal.
    if (creation) {
        reussi = c.Creation(contenu);
        if (reussi)
            TrierListeProfesseurs(0, true, false);
    } else
        reussi = c.Modification != nullptr && c.Modification(contenu);
    if (!reussi) {
        QApplication::beep();
        AfficherMessage(true, TraduireCle("FicRessoProfesseurDejaDansListe"), "", true, 0, BoutonsMessage::OK, 0);
        // Clearing the final key tells the caller that nothing was validated, and together with
        // continuer it keeps the edit from moving on after a refused value.
        finale = TypeToucheDeValidation::tvAucune;
        continuer = false;
        return;
    }
    TriEnAttenteSi(colonne);
    RafraichirProfesseurs();
}

// A choice column: nothing in the creation row; the row's teacher made current, then the choice.
void SaisirChoix(TVokStringList* liste, int32_t colonneGrille, uint8_t colonne, int32_t ligne,
                 TypeToucheDeValidation& finale, bool& continuer)
{
    // Stays false for the columns that do not set it below, so their edit ends with the one
    // teacher.
    continuer = false;
    if (EstLigneCreationFicheListe(liste, ligne) ||
        !AccederProfesseurDeLigne(ContenuListeProfesseurs,
                                  LigneDeDonneesFicheListe(liste, ligne)))
        return;
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    // The number is remembered because the current teacher may change while an entry or a dialog
    // is open. The cases that write after one call RendreProfesseurCourant with it first, so the
    // value goes to the row that was clicked.
    const uint32_t professeur = ProfesseurCourant();
    switch (colonne) {
    case 1:
        // Read before the chooser runs, because the choice overwrites this field. A missing title
        // or the record without label lets the edit go on to another teacher; a cancelled or
        // refused choice withdraws that.
        continuer = p->Civilite == 0 || p->Civilite == cadre::SansLibelle(TableCivilite);
        if (!ChoisirCiviliteProfesseur())
            continuer = false;
        break;
    case 19:
        // Same rule as for the title: only a teacher who had no discipline yet leads on to another
        // one.
        continuer = p->Discipline == 0 || p->Discipline == cadre::SansLibelle(TableDiscipline);
        if (!ChoisirDisciplineProfesseur())
            continuer = false;
        break;
    case 6: {
        // The service quotité typed over the cell, from 0 to 99 hours.
        TypeDuree duree{p->QuotiteService};
        // Durations are held in days, so the upper bound 99.0 / 24 is 4.125 days. The order of the
        // conditions matters: entry accepted, clicked teacher made current again, then the write.
        // A failure at any step leaves the list without a refresh.
        if (SaisirDureeJours(liste, liste->RectangleCellule(colonneGrille, ligne), true, !SaisieDureesEnMinutes(), 0,
                             TypeDuree{0}, TypeDuree{99.0 / 24}, duree) &&
            RendreProfesseurCourant(professeur) && ModifierQuotiteProfesseurCourant(duree.Valeur)) {
            TriEnAttenteSi(6);
            RafraichirProfesseurs();
        }
        break;
    }
    case 20: case 21: case 22: case 23: case 24:
        // The working-time window over the selected teachers.
        if (OuvrirJoursGarantis(GenreProfesseurs) == 1) {
            const uint8_t tri = EtatTriListes().TriProfesseurs;
            // The window can change several of these columns at once, so a sort on any of the five
            // makes the order doubtful, not just a sort on the column that was clicked.
            if (tri >= 20 && tri <= 24)
                EtatTriListes().TriProfesseursEnAttente = true;
            RafraichirProfesseurs();
        }
        break;
    case 30:
        // No dialog opens here: a click inverts the mark, passing true when it is currently 0 and
        // false otherwise.
        if (ModifierRemplacantPotentielProfesseurCourant(p->RemplacantPotentiel == 0))
            RafraichirProfesseurs();
        break;
    case 31: {
        // Kept aside because the write below replaces the field, and the old number decides
        // afterwards whether the edit continues.
        const uint32_t ancien = p->NombreHeuresP1;
        uint32_t nombre = 0;
        if (!SaisirNombreDansListe(liste, colonneGrille, ligne, 3, ToucheValidationRetour, finale,
                                   std::to_string(ancien), nombre))
            break;
        RendreProfesseurCourant(professeur);
        // A number other than 0 also marks the teacher as a possible replacement. Entering 0
        // leaves that mark as it was, so it has to be removed in column 30.
        if (ModifierNombreHeuresP1ProfesseurCourant(nombre) && nombre != 0)
            ModifierRemplacantPotentielProfesseurCourant(true);
        // Going from 0 to 12 lets the edit continue with another teacher; going from 12 to 15 ends
        // it, as does a cancelled entry.
        continuer = ancien == 0 && (FinsSaisie() & FinSaisie::Annulee) == 0;
        RafraichirProfesseurs();
        break;
    }
    case 25: ChoisirStatutProfesseur(); break;
    case 29: ChoisirHSMaxProfesseur(); break;
    case 52: {
        uint32_t matiere = 0;
        // The evaluation stops at the first failure: a cancelled choice neither changes the
        // current teacher nor writes anything.
        if (ChoisirMatierePref(p->Matiere, matiere) && RendreProfesseurCourant(professeur) &&
            ModifierMatierePrefProfesseurCourant(matiere))
            RafraichirProfesseurs();
        break;
    }
    default: break;
    }
}

} // namespace aff_professeurs_ui

using namespace aff_professeurs_ui;

CrochetsDessinProfesseurs& CrochetsDuDessinProfesseurs()
{
    // One shared set of hooks, built at the first call. A hook stays empty until it is filled,
    // which is why the title drawing tests it before use.
    static CrochetsDessinProfesseurs crochets;
    return crochets;
}

namespace aff_professeurs_ui {

// The teachers of a content's rows, in row order.
std::vector<uint32_t> ProfesseursDesLignes(const TypeContenuListeProfesseurs& contenu)
{
    std::vector<uint32_t> elements;
    // Data rows are numbered from 1 to the count inclusive, unlike the vector returned, whose
    // first element is row 1.
    const uint32_t n = NombreLignesProfesseurs(contenu);
    for (uint32_t i = 1; i <= n; ++i)
        elements.push_back(ProfesseurALaPosition(contenu, i));
    return elements;
}

const TGenreFicheListe GenreFicheProf{
    .GenreRessource = GenreProfesseurs,
    .GenreColonnes = GenreListeColonnes::Professeurs,
    .ColonneTriParDefaut = "ColProfNom",
    .Tri = [] { return EtatTriListes().TriProfesseurs; },
    .RemplirLignes =
        [](uint8_t tri) { RemplirContenuListeProfesseurs(ContenuListeProfesseurs, tri, SourceProfesseurs::Extraits); },
    .MettreAJourLignes = [] { VerifierContenuListeProfesseurs(ContenuListeProfesseurs); },
    .NombreLignes = [] { return NombreLignesProfesseurs(ContenuListeProfesseurs); },
    .LibererLignes = [] { LibererContenuListeProfesseurs(ContenuListeProfesseurs); },
    .ElementDeLigne = [](uint32_t ligne) { return ProfesseurALaPosition(ContenuListeProfesseurs, ligne); },
    .LigneDElement = [](uint32_t element) { return PositionDuProfesseur(ContenuListeProfesseurs, element); },
    .ElementsDesLignes = [] { return ProfesseursDesLignes(ContenuListeProfesseurs); },
    .TousLesElements =
        [] {
            // A temporary content lists all teachers, so the extraction and the order shown on
            // screen are left alone. The numbers are copied out before it is freed.
            TypeContenuListeProfesseurs tous;
            RemplirContenuListeProfesseurs(tous, 2, SourceProfesseurs::Tous);
            std::vector<uint32_t> elements = ProfesseursDesLignes(tous);
            LibererContenuListeProfesseurs(tous);
            return elements;
        },
};

} // namespace aff_professeurs_ui

const TGenreFicheListe& GenreFicheProfesseurs() { return GenreFicheProf; }

TCustomFicheListeProfesseurs::TCustomFicheListeProfesseurs(QWidget* parent) : TFicheListeGenre(GenreFicheProf, parent) {}

TCustomFicheListeProfesseurs::~TCustomFicheListeProfesseurs() = default;

void TCustomFicheListeProfesseurs::BrancherListeProfesseurs()
{
    ParcourirLignesGardees<GardePointeursProfesseurs>(
        [](uint32_t ligne) { AccederProfesseurDeLigne(ContenuListeProfesseurs, ligne); }, nullptr,
        PositionTexteListeProfesseurs, HintListeProfesseurs);
    MontrerCompteurs(*FListe);
}

void TCustomFicheListeProfesseurs::DisposerPanneaux()
{
    // The list takes the height left under the title. The lower bound of 0 avoids a negative
    // height when the window is shorter than its title.
    const int32_t haut = DisposerTitre(5);
    FPanelListe->setGeometry(0, haut, FPanelFenetre->width(), std::max(0, FPanelFenetre->height() - haut));
}

bool TCustomFicheListeProfesseurs::LocaliserElement(uint32_t element, uint32_t& premiereRessource,
                                                    uint8_t& premierGenre, uint32_t& derniereRessource,
                                                    uint8_t& dernierGenre)
{
    premierGenre = dernierGenre = 0;
    TypeLigneListeProfesseurs* h = ContenuListeProfesseurs.Lignes;
    const uint32_t position = PositionDuProfesseur(ContenuListeProfesseurs, element);
    // When the element has no row, both resources are answered as 0 and the teacher of the
    // content's current row becomes current instead.
    if (h == nullptr || position == 0) {
        premiereRessource = derniereRessource = 0;
        AccederProfesseurLigneCourante(ContenuListeProfesseurs);
        return false;
    }
    // The list is flat, so the first and last resources are the same teacher. That teacher also
    // becomes the current one, a side effect callers get along with the answer.
    premiereRessource = derniereRessource = element;
    AccederProfesseurDeLigne(ContenuListeProfesseurs, position);
    return true;
}

void TCustomFicheListeProfesseurs::Compteurs(int32_t& total, int32_t& affiches, int32_t& selectionnes)
{
    // The three counters keep the caller's values when another kind of list is shown or no content
    // is filled.
    if (GenreCourant() != GenreProfesseurs || ContenuListeProfesseurs.Lignes == nullptr)
        return;
    total = static_cast<int32_t>(cadre::Nombre(TableProfesseur)) - 2;
    affiches = static_cast<int32_t>(NombreLignesProfesseurs(ContenuListeProfesseurs));
    selectionnes = Liste() != nullptr ? Liste()->NombreLignesSelectionnees() : 0;
}


double DureeHSMaxDeLigne(int32_t ligne) { return std::clamp(ligne - 1, 0, 20) * 30.0 / (24 * 60); }

namespace aff_professeurs_ui {

// A value of the current teacher chosen and written, the list re-sorted when it sorts on that column; false
// without a current teacher, when nothing is chosen or when the write is refused.
template <class Valeur, class Choisir, class Ecrire>
bool ChangerProfesseurCourant(uint8_t colonne, Choisir choisir, Ecrire ecrire)
{
    // The conditions run from left to right, so the chooser opens only with a current teacher and
    // the write happens only after a choice. The record is passed to the chooser to let it
    // preselect the present value.
    TProfesseur* p = cadre::Article<TProfesseur>(TableProfesseur);
    Valeur valeur{};
    if (p == nullptr || ProfesseurCourant() == 0 || !choisir(*p, valeur) || !ecrire(valeur))
        return false;
    TriEnAttenteSi(colonne);
    RafraichirProfesseurs();
    return true;
}

// A reference of the teachers chosen in its list: its column, the question of the Edit menu's command, the
// field, the chooser and the writes on the current teacher and on a list of teachers.
struct TReferenceProfesseur {
    uint8_t Colonne;
    const char* CleConfirmation;
    // Read through a function: the record is packed.
    uint32_t (*Champ)(const TProfesseur&);
    bool (*Choisir)(uint32_t courant, uint32_t& choisi);
    bool (*ModifierCourant)(uint32_t valeur);
    bool (*ModifierTableau)(TListeCardinaux& liste, uint32_t valeur);
    // The question asked even for one teacher.
    bool Toujours = false;
};

// The values follow the order of the structure's fields. One description serves both the cell,
// which writes to the current teacher, and the menu command, which writes to the selection, so the
// two stay in step.
const TReferenceProfesseur ReferenceCivilite{
    1, "WinAffRessourceConfirmerModifCivilite", [](const TProfesseur& t) { return t.Civilite; }, ChoisirCivilite,
    ModifierCiviliteProfesseurCourant, ModifierCiviliteTableauProfesseurs};
const TReferenceProfesseur ReferenceDiscipline{
    19, "WinAffRessourceConfirmerModifDiscipline", [](const TProfesseur& t) { return t.Discipline; },
    ChoisirDiscipline, ModifierDisciplineProfesseurCourant, ModifierDisciplineTableauProfesseurs};
const TReferenceProfesseur ReferenceStatut{
    25, "WinAffRessourceConfirmerModifStatut", [](const TProfesseur& t) { return t.Statut; }, ChoisirStatut,
    ModifierStatutProfesseurCourant, ModifierStatutTableauProfesseurs};
const TReferenceProfesseur ReferenceMatierePref{
    52, "WinAffProfesseurConfirmerModifMatierePref", [](const TProfesseur& t) { return t.Matiere; },
    ChoisirMatierePref, ModifierMatierePrefProfesseurCourant, ModifierMatierePrefTableauProfesseurs, true};

bool ChoisirReferenceProfesseur(const TReferenceProfesseur& r)
{
    // The chooser is given the teacher's present value for its preselection and leaves the new one
    // in v, which is then handed to the write for the current teacher.
    return ChangerProfesseurCourant<uint32_t>(
        r.Colonne, [&r](const TProfesseur& p, uint32_t& v) { return r.Choisir(r.Champ(p), v); }, r.ModifierCourant);
}

// The reference chosen from the first selected teacher's and written to the selected teachers.
void AffecterReferenceProfesseurs(const TReferenceProfesseur& r)
{
    // Shared by the two functions below: the first fills it when the user chooses, the second
    // writes it to the list. CommandeSurSelection calls them in that order and skips the second
    // without a confirmation.
    uint32_t valeur = 0;
    CommandeSurSelection(
        r.CleConfirmation, r.Colonne,
        [&] { return r.Choisir(ReferenceCourante(r.Champ), valeur); },
        [&](TListeCardinaux& l) { r.ModifierTableau(l, valeur); }, r.Toujours);
}

} // namespace aff_professeurs_ui

bool ChoisirCiviliteProfesseur() { return ChoisirReferenceProfesseur(ReferenceCivilite); }

bool ChoisirDisciplineProfesseur() { return ChoisirReferenceProfesseur(ReferenceDiscipline); }

bool ChoisirStatutProfesseur() { return ChoisirReferenceProfesseur(ReferenceStatut); }

bool ChoisirHSMaxProfesseur()
{
    return ChangerProfesseurCourant<double>(
        29, [](const TProfesseur&, double& duree) { return ChoisirHSMax(duree); },
        [](double duree) {
            // This value is written through a list of teachers, so the current one is wrapped in a
            // list of a single element. The result is kept in a variable so that the list can be
            // freed before returning.
            TListeCardinaux liste;
            InitialiserListeCardinaux(liste);
            AjouterDansListeTrieeSansDoublon(ProfesseurCourant(), liste);
            const bool fait = ModifierMaxHeuresServicesTableauProfesseurs(liste, duree);
            LibererListeCardinaux(liste);
            return fait;
        });
}

TRoutineSaisieColonne RoutineSaisieProfesseur(uint8_t colonne)
{
    // An index outside the column table gives an empty routine, which leaves the column without
    // editing.
    if (colonne >= ColonnesProfesseurs().size())
        return {};
    // Columns of kind 1 are typed as text; the others go to the choice routine, which ignores
    // columns it does not know. The column number is captured by value because the routine is used
    // after this function has returned.
    if (ColonnesProfesseurs()[colonne].Edition == 1)
        return [colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                         bool& continuer) { SaisirTexte(liste, colonneGrille, colonne, ligne, finale, continuer); };
    return [colonne](TVokStringList* liste, int32_t colonneGrille, int32_t ligne, TypeToucheDeValidation& finale,
                     bool& continuer) {
        SaisirChoix(liste, colonneGrille, colonne, ligne, finale, continuer);
    };
}

void ContinuerEditionProfesseurs(TVokCustomList* liste, TListCoord cellule, TypeToucheDeValidation finale,
                                 TListCoord& suivant)
{
    // With another kind of list the caller's next cell stays unchanged.
    auto* l = dynamic_cast<TVokStringList*>(liste);
    if (l == nullptr)
        return;
    // In the creation row the list's own rule: from the surname on to the first name. Tab goes on as Enter does
    // (the list's rule would open the surname again, empty, its text waiting unseen for a first name).
    if (EstLigneCreationFicheListe(l, cellule.Y)) {
        suivant = DecalageParDefaut(
            finale == TypeToucheDeValidation::tvTabulationAvant ? TypeToucheDeValidation::tvRetour : finale, true);
        return;
    }
    const uint32_t lignes = NombreLignesProfesseurs(ContenuListeProfesseurs);
    const int32_t fixes = l->FixedRows();
    const uint8_t colonne = IndiceColonneProfesseurs(l->NomColonneVisible(cellule.X + 1));
    // Turns the grid row into a data row counted from 1. With 2 fixed rows, grid row 4 is data row
    // 3. The loop advances before it tests, so the search begins under the cell just edited.
    uint32_t position = static_cast<uint32_t>(std::max(cellule.Y - fixes + 1, 0));
    // An unknown column name gives 0. There is then nothing to look for, and the editing ends past
    // the last row.
    if (colonne != 0) {
        // The search makes each teacher it tries current, so the two guards cover exactly this
        // block and the position in the content is not left on the last row tried.
        GardePointeursProfesseurs garde;
        XiPositionGuard gardeLignes(ContenuListeProfesseurs.Lignes);
        while (++position <= lignes)
            if (AccederProfesseurDeLigne(ContenuListeProfesseurs, position) &&
                CelluleProfesseurVide(ContenuListeProfesseurs, colonne, false)) {
                // The answer is a shift from the edited cell, not a row number. With 2 fixed rows
                // and the edit in grid row 4, an empty cell in data row 6 gives 6 - 1 + 2 - 4 = 3
                // rows down, in the same column.
                suivant = {0, static_cast<int32_t>(position) - 1 + fixes - cellule.Y};
                return;
            }
    }
    // No such row: past the last one, the editing ends.
    suivant = {0, static_cast<int32_t>(lignes) + fixes - cellule.Y};
}

void AffecterCiviliteProfesseurs() { AffecterReferenceProfesseurs(ReferenceCivilite); }

void AffecterDisciplineProfesseurs() { AffecterReferenceProfesseurs(ReferenceDiscipline); }

void ModifierStatutProfesseurs() { AffecterReferenceProfesseurs(ReferenceStatut); }

void AffecterHSMaxProfesseurs()
{
    // Filled by the chooser and read by the write, as both functions hold it by reference. It is
    // not used when the choice is cancelled.
    double duree = 0;
    CommandeSurSelection(
        "WinAffRessourceConfirmerModifHSMax", 29, [&] { return ChoisirHSMax(duree); },
        [&](TListeCardinaux& l) { ModifierMaxHeuresServicesTableauProfesseurs(l, duree); });
}

void ModifierMatierePrefProfesseurs() { AffecterReferenceProfesseurs(ReferenceMatierePref); }

void SupprimerSelectionProfesseurs()
{
    // The selected teachers become the second list, which the deletion works on.
    TypeInfosListe& infos = InfosGenre(GenreProfesseurs);
    CopierListeCardinaux(infos.Selection, infos.ASelectionner);
    SupprimerProfesseursSelectionnes();
    // Emptied once the deletion call returns, whatever it did, so that the second list does not
    // keep numbers of teachers who may no longer exist.
    ReinitialiserListeCardinaux(infos.ASelectionner);
}

TRoutineDessinColonne RoutineCelluleProfesseur(uint8_t colonne) { return RoutineCelluleFicheListe(DessinerCelluleProf, colonne); }

TRoutineDessinColonne RoutineCreationProfesseur(uint8_t colonne)
{
    // In the creation row only the surname column, 2, has something to draw; the others get an
    // empty routine.
    if (colonne != 2)
        return {};
    // While the creation row waits for the first name, the surname typed stays in its cell.
    return [](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p != nullptr && liste->ModeEdition() == ModeEditionListe::Creation &&
            !ContenuListeProfesseurs.NomEnAttente.empty())
            DessinerTexteCellule(*p, rect, 3, 2, QString::fromStdString(ContenuListeProfesseurs.NomEnAttente),
                                 FormatAlignement(ColonnesProfesseurs()[2].Alignement));
    };
}

TRoutineDessinColonne RoutineTitreProfesseurs(bool ajout)
{
    return [ajout](TVokStringList* liste, int32_t colonne, int32_t, QRect& rect, TListVokDrawState) {
        DessinerTitreProf(liste, colonne, rect, ajout);
    };
}

void DeclarerColonnesProfesseurs(TQxSkinListe& liste, size_t vue, const TAjustementColonneProfesseur& ajuster)
{
    // The old columns go first, so the function can be called again for another view without
    // declaring columns twice.
    liste.SupprimerColonnes();
    // Compares the base's time slot with one hour, 1/24 of a day. When the slot has another
    // length, the columns that have a second hint text worded for it use that one.
    const bool uneHeure = DureesEgales(TypeDuree{InfosBase().DureePlace}, TypeDuree{1.0 / 24.0});
    const auto& colonnes = ColonnesProfesseurs();
    for (size_t i = 0; i < colonnes.size(); ++i) {
        const TypeColonneProfesseur& c = colonnes[i];
        const TVueColonne& v = c.Vues[vue];
        // A skipped column still counts in i, so a column keeps the same number in all views, and
        // that number is what the drawing and editing routines rely on.
        if (v.Mode == TVueColonne::Absente)
            continue;
        const auto indice = static_cast<uint8_t>(i);
        // A column that is present but not drawn here keeps this title and blank hint, with no
        // cell or entry routine of its own.
        TDeclarationColonneProfesseur d{RoutineTitreProfesseurs(), nullptr, nullptr, "  "};
        if (v.Mode == TVueColonne::Dessinee) {
            d.Cellule = RoutineCelluleProfesseur(indice);
            if (c.Saisie)
                d.Saisie = RoutineSaisieProfesseur(indice);
            d.Conseil = TraduireCle(!uneHeure && v.ConseilSequences != nullptr ? v.ConseilSequences : v.Conseil);
        }
        // The adjustment runs last, after the defaults and before the declaration, so a window can
        // replace any routine or hint of a column for its own needs.
        if (ajuster)
            ajuster(indice, v, d);
        liste.AjouterColonne(std::string(c.Nom), c.LargeurDeclaree, d.Titre, RoutineCreationProfesseur(indice), d.Cellule,
                            d.Saisie, d.Conseil);
    }
}

std::string HintListeProfesseurs(TQxSkinListe& liste, int32_t colonneAffichee, uint32_t ligne)
{
    // The column is found by its name rather than by its place on screen, so hints stay right when
    // columns are moved or hidden. A name that is not a teacher column gives no hint.
    const std::string nom = liste.NomColonneVisible(colonneAffichee);
    const uint8_t indice = IndiceColonneProfesseurs(nom);
    if (indice == 0)
        return {};
    return TexteCelluleProfesseurALaPosition(ContenuListeProfesseurs, ligne, indice);
}

void InscrireWinAffProfesseurInterface(std::function<void(uint8_t genre)>& trierSurFamille,
                                       std::function<void()>& trierProfesseursSurPeriode,
                                       std::function<int32_t(uint8_t genre)>& cleTri,
                                       std::function<void(uint8_t genre)>& trier, const TEditionProfesseursShell& edition)
{
    VOK_UNITE_INSCRITE();
    edition.AffecterCivilite = AffecterCiviliteProfesseurs;
    // The menu calls the same command for several kinds of list, so the handler checks the kind
    // and ignores those that are not teachers.
    edition.AffecterDiscipline = [](uint8_t genre) {
        if (genre == GenreProfesseurs)
            AffecterDisciplineProfesseurs();
    };
    edition.ModifierStatut = ModifierStatutProfesseurs;
    edition.AffecterHSMax = [](uint8_t genre) {
        if (genre == GenreProfesseurs)
            AffecterHSMaxProfesseurs();
    };
    edition.ModifierMatierePref = ModifierMatierePrefProfesseurs;
    // One delete command serves two lists: kind 2 removes the selected teachers and kind 1 the
    // selected subjects. Other kinds do nothing here.
    edition.SupprimerSelection = [](uint8_t genre) {
        if (genre == GenreProfesseurs)
            SupprimerSelectionProfesseurs();
        else if (genre == 1)
            SupprimerMatieresSelectionnees();
    };
    // The selection is held both in the shared entry and in the displayed list. Both are written,
    // otherwise the commands would act on other teachers than those highlighted.
    CrochetsDeLaSuppressionProfesseurs().SelectionnerProfesseurs = [](const TListeCardinaux& professeurs) {
        TypeInfosListe& infos = InfosGenre(GenreProfesseurs);
        CopierListeCardinaux(professeurs, infos.Selection);
        infos.Affichage->EcrireSelection(professeurs);
    };
    // List 1 is the selection itself; any other number gives the second list, the one filled just
    // before a deletion.
    CrochetsDeLaListeProfesseurs().Selection = [](uint8_t liste, TListeCardinaux& selection) {
        const TypeInfosListe& infos = InfosGenre(GenreProfesseurs);
        CopierListeCardinaux(liste == 1 ? infos.Selection : infos.ASelectionner, selection);
    };
    CrochetsDeImpressionCommun().RemplirContenuListeProfesseurs = RemplirImpressionProf;
    // A family chosen: the list of that genre re-sorted when its family column sorts it.
    trierSurFamille = [](uint8_t genre) {
        const TEtatTriListes& e = EtatTriListes();
        if (genre == GenreProfesseurs && e.TriProfesseurs == 4)
            TrierListeProfesseurs(0, true, true);
        else if (genre == 1 && e.TriMatieres == 6)
            TrierListeMatieres(0, true, true);
        else if (genre == 4 && (e.TriEleves1 == 15 || e.TriEleves2 == 15)) {
            // Both keys of the student list asked again.
            uint8_t demande = 6;
            TrierListeEleves(demande, e.TriEleves1, e.TriEleves2);
        }
    };
    // The Edit menu's sort of the teacher or class list.
    cleTri = [](uint8_t genre) -> int32_t {
        // Any kind other than teachers is taken to be the classes, here as in the sort command
        // below.
        return genre == GenreProfesseurs ? EtatTriListes().TriProfesseurs : EtatTriListes().TriClasses;
    };
    trier = [](uint8_t genre) {
        if (genre == GenreProfesseurs)
            TrierListeProfesseurs(0, true, true);
        else
            TrierListeClasses(0, true, true);
    };
    // After absences: re-sorted when the absence column sorts it, the shown teacher list refreshed.
    CrochetsDuCalendrierAbsences().RafraichirListesApresAbsences = [] {
        // The sort is done even when another list is on screen, so the order is right when the
        // teachers are shown again. It comes before the refresh, which then works on the final
        // order.
        if (EtatTriListes().TriProfesseurs == 26)
            TrierListeProfesseurs(0, false, false);
        if (GenreCourant() == GenreProfesseurs) {
            const std::shared_ptr<IAffichageListe> liste = ListeProfesseursAffichee();
            liste->Actualiser(false);
            // The rows stay, their figures change: drawn again.
            if (TQxSkinListe* l = liste->Liste())
                l->Liste()->viewport()->update();
        }
    };
    // A council period chosen: the teacher list re-sorted when its council column sorts it.
    trierProfesseursSurPeriode = [] {
        // A sort on another column does not depend on the council period, so the order is left as
        // it is.
        if (EtatTriListes().TriProfesseurs == 27)
            TrierListeProfesseurs(0, true, true);
    };
}
