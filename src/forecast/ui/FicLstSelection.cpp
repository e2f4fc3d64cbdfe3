/*
 * Runs one modal pick list for two jobs: giving a teacher to allocation services, and choosing
 * students from a class tree, one class or a meeting. A caller describes its list in a
 * TOuvertureListeSelection; OuvrirListeSelection creates the window, has Remplir build the rows
 * and declare the columns, sizes it, waits for a result, then hands the closed window to
 * Fermeture, which reads the choice. The rows live in the shared Lignes, which the drawing and
 * selection routines read by grid position, so its order, the row count and the selection must
 * change together. Filters, option numbers and sort columns are shared too and outlast a window.
 */
#include "forecast/ui/FicLstSelection.h"

#include "repartition/CalculRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "forecast/tables/WinRelationProfMatiere.h"
#include "forecast/ui/ControlesPrevision.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/base/ImagesApplication.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/menus/QxPopupMenu.h"
#include "controls/buttons/QxSkinCheckBox.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsMatiereEleve.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "councils/WinEleveConseil.h"
#include "lists/ui/FicheAffEleves.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinSessionRencontre.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <map>

namespace fic_lst_selection {

// The closed window stays here until the next opening deletes it; the QPointer turns null by
// itself if something else destroys the window first.
QPointer<TFicheListeSelection> Instance;
// Shared by the teachers' and the students' lists and not reset on closing, so a box ticked once
// is still ticked at the next opening.
TFiltresListeSelection Filtres;
// The rows behind the grid: with one fixed row, grid row 3 is Lignes[2]. Cells look their row up
// here at each drawing, so replacing the vector calls for emptying the selection and drawing
// again. Students of a folded class stay in it, after the displayed rows.
std::vector<TLigneListeSelection> Lignes;

constexpr int32_t MinutesParJour = 1440;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25, HauteurPanelBouton = 35;
constexpr int32_t HauteurLigneFiltre = 20;
constexpr size_t LongueurNom = 20;

// Durations are stored as fractions of a day: 0.0625 gives 90 minutes. Rounding to the nearest,
// not cutting, keeps a value such as 1/24, which a double cannot hold exactly, at 60 rather than
// 59.
int32_t Minutes(double jours) { return int32_t(std::lround(jours * MinutesParJour)); }

// Keeps the vector ascending and without duplicates, which the binary search of Contient relies
// on: 5 put into {3, 8} gives {3, 5, 8}, and putting it again changes nothing.
void Inserer(std::vector<uint32_t>& liste, uint32_t v)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), v);
    if (it == liste.end() || *it != v)
        liste.insert(it, v);
}

// Holds for an ascending vector only, such as one filled through Inserer.
bool Contient(const std::vector<uint32_t>& liste, uint32_t v) { return std::binary_search(liste.begin(), liste.end(), v); }

// Every top service (no father), with a copy of its record.
void ParcourirPeres(const std::function<void(const TServiceRepartition&)>& action)
{
    ParcourirServicesRepartitionPeres([&action] {
        action(*ServiceRepartitionCourant());
        // False lets the walk go on to the next record, as in the other table walks here.
        return false;
    });
}

// Reads the whole relation table at each call, so a list filtered on subjects pays one full walk
// per teacher reaching that filter. The result is ascending and without duplicates.
std::vector<uint32_t> MatieresDuProfesseur(uint32_t professeur)
{
    std::vector<uint32_t> matieres;
    cadre::Parcourir(TableRelationProfMatiere, 0, [&] {
        const TRelationProfMatiere& r = *RelationProfMatiereCourante();
        if (r.Professeur == professeur)
            Inserer(matieres, r.Matiere);
        return false;
    });
    return matieres;
}

} // namespace fic_lst_selection
namespace fls = fic_lst_selection;

// Gives the live filters, not a copy: what a caller writes here is what the next list built with
// them uses.
TFiltresListeSelection& FiltresListeSelection() { return fls::Filtres; }

// Sorts the disciplines of the services into required ones, where ProfDeLaDiscipline is set, and
// others. One discipline can stand in both when its services differ on that flag. Without the
// service table the choice holds the services and the flag alone.
TServicesChoixProfesseur RassemblerServicesChoixProfesseur(const std::vector<uint32_t>& services, bool propose)
{
    TServicesChoixProfesseur choix;
    choix.Propose = propose;
    choix.Services = services;
    auto* s = static_cast<TServiceRepartition*>(cadre::Handle(TableServiceRepartition));
    if (s == nullptr)
        return choix;
    // The loop reads records by number into the table's single current record; the guard is held
    // over those reads for the sake of whoever was positioned on it.
    XiPositionGuard garde(s);
    for (uint32_t service : services) {
        // A zero or unreadable number adds no discipline or subject, yet it remains in
        // choix.Services, copied whole above.
        if (service == 0 || !XiLireArticle(s, service))
            continue;
        fls::Inserer(s->ProfDeLaDiscipline != 0 ? choix.DisciplinesRequises : choix.AutresDisciplines, s->Discipline);
        fls::Inserer(choix.Matieres, s->Matiere);
    }
    return choix;
}

// Works in four steps: the hours already taken by each teacher, the teachers that pass the
// filters, the reasons against those who cannot take the services, then the sort by name. The
// first step is a single walk of the services so that the teachers' walk needs only a map lookup.
std::vector<TLigneListeSelection> ConstruireLignesProfesseurs(const TServicesChoixProfesseur& choix,
                                                              const TFiltresListeSelection& filtres)
{
    // The hours each teacher already has: the services given to him, and those wished for him not yet given.
    std::map<uint32_t, int32_t> utilisees;
    fls::ParcourirPeres([&utilisees](const TServiceRepartition& s) {
        // Copies: the record is packed.
        const uint32_t professeur = s.Professeur, initial = s.ProfInitial;
        if (professeur != 0)
            utilisees[professeur] += fls::Minutes(s.DureeService);
        if (initial != 0 && s.EtatService == EtatServiceRepartition::NonAttribue)
            utilisees[initial] += fls::Minutes(s.DureeService);
    });
    // The undesignated teacher is a record of the table but no one to choose, so its number is
    // left out here and from the contribution in CommentaireChoixProfesseur.
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    std::vector<TLigneListeSelection> lignes;
    cadre::Parcourir(TableProfesseur, 0, [&] {
        const TProfesseur& p = *static_cast<const TProfesseur*>(cadre::Handle(TableProfesseur));
        const uint32_t numero = XiNumeroCourant(cadre::Handle(TableProfesseur));
        if (numero == nonDesigne)
            return false;
        TLigneListeSelection ligne;
        ligne.Article = numero;
        ligne.Genre = 0;
        ligne.Affichee = 1;
        ligne.Nom = NomCompletProfesseur(numero, 3).substr(0, fls::LongueurNom);
        // The nameless teacher goes in ahead of all the filters, its hours left unset: choosing it
        // is the way to clear the teacher of the services, so no filter may hide it.
        if (NomProfesseurCourant().empty()) {
            lignes.push_back(ligne);
            return false;
        }
        const uint32_t d = p.Discipline;
        // A teacher has a single discipline, so nobody meets two required ones: with {4, 7}
        // required, the nameless row alone remains.
        if (choix.DisciplinesRequises.size() >= 2)
            return false;
        // A single required discipline binds whatever the filter box says.
        if (choix.DisciplinesRequises.size() == 1 && d != choix.DisciplinesRequises.front())
            return false;
        // Here a discipline of either list will do. If the services gave no discipline at all,
        // this filter lets no named teacher through.
        if (filtres.Disciplines && !fls::Contient(choix.DisciplinesRequises, d) && !fls::Contient(choix.AutresDisciplines, d))
            return false;
        // One subject in common is enough. An empty choix.Matieres matches nobody, which leaves
        // the nameless row.
        if (filtres.Matieres) {
            const std::vector<uint32_t> matieres = fls::MatieresDuProfesseur(numero);
            if (std::none_of(matieres.begin(), matieres.end(), [&](uint32_t m) { return fls::Contient(choix.Matieres, m); }))
                return false;
        }
        // The subtraction is made in days and rounded once: 18 h less 1 h and 2 h gives 15 h, so
        // 900 minutes.
        ligne.MinutesApport = fls::Minutes(p.QuotiteService - p.AHE - p.Decharge);
        const auto it = utilisees.find(numero);
        ligne.MinutesUtilisees = it == utilisees.end() ? 0 : it->second;
        ligne.MinutesHSMax = fls::Minutes(p.MaxHeuresServices);
        // Full means the contribution and the allowed extra hours are both used up: with 900 and
        // 120 minutes, a teacher at 1020 is dropped and one at 1019 is kept.
        if (filtres.Libres && ligne.MinutesUtilisees >= ligne.MinutesApport + ligne.MinutesHSMax)
            return false;
        lignes.push_back(ligne);
        return false;
    });
    // A teacher who cannot take every father is listed in red with his reasons; the allocation's work tables
    // are built for that, and not while a run uses them.
    if (!CalculRepartitionEnCours()) {
        // Sons are no needs of their own: the run knows fathers only.
        std::vector<uint32_t> candidats;
        // The search below is a binary one, so it needs these numbers in ascending order.
        ProfesseursCandidatsCommuns(choix.Services, candidats);
        for (TLigneListeSelection& ligne : lignes)
            if (!ligne.Nom.empty() && !std::binary_search(candidats.begin(), candidats.end(), ligne.Article)) {
                // The reasons must be read before the work tables are released below. The drawing
                // takes any colour other than 0 as red.
                ligne.CausesEchec = MotifsRefusProfesseur(ligne.Article);
                ligne.Couleur = 0xFF;
            }
        LibererTablesTravail();
    }
    // Case is ignored and an empty name compares lowest, which puts the nameless row at the top.
    // Being stable, the sort leaves namesakes in table order.
    std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneListeSelection& a, const TLigneListeSelection& b) {
        return QString::fromStdString(a.Nom).compare(QString::fromStdString(b.Nom), Qt::CaseInsensitive) < 0;
    });
    return lignes;
}

// The text above the list has a meaning for one discipline only: with none or several the result
// is empty, and Dimensionner then hides the label.
std::string CommentaireChoixProfesseur(const TServicesChoixProfesseur& choix)
{
    std::vector<uint32_t> toutes = choix.DisciplinesRequises;
    for (uint32_t d : choix.AutresDisciplines)
        fls::Inserer(toutes, d);
    if (toutes.size() != 1)
        return {};
    const uint32_t d = toutes.front();
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    // Added up in days and turned into minutes once at the end, so the rounding of each teacher
    // does not pile up.
    double apport = 0;
    cadre::Parcourir(TableProfesseur, 0, [&] {
        const TProfesseur& p = *static_cast<const TProfesseur*>(cadre::Handle(TableProfesseur));
        if (p.Discipline == d && XiNumeroCourant(cadre::Handle(TableProfesseur)) != nonDesigne &&
            !NomProfesseurCourant().empty())
            apport += p.QuotiteService - p.AHE - p.Decharge;
        return false;
    });
    int32_t besoins = 0, libres = 0;
    cadre::Parcourir(TableServiceRepartition, 0, [&] {
        const TServiceRepartition& s = *ServiceRepartitionCourant();
        if (s.Discipline != d)
            return false;
        besoins += fls::Minutes(s.DureeService);
        // A failed allocation leaves the service as free as an unallocated one. The consumed hours
        // shown are the difference: 600 minutes needed with 240 free gives 360.
        if (s.EtatService == EtatServiceRepartition::NonAttribue || s.EtatService == EtatServiceRepartition::EnEchecRepart)
            libres += fls::Minutes(s.DureeService);
        return false;
    });
    // The label first, then the name, then the translated word for none, so the line is not left
    // blank after its heading.
    std::string nom = LibelleDeDiscipline(d);
    if (nom.empty())
        nom = NomDeDiscipline(d);
    if (nom.empty())
        nom = TraduireCle("FicLstSelectionAucune");
    std::string matiere;
    // One subject is named by its label or, failing that, its code; none shows the word for none.
    // From two subjects on, a general line replaces the names.
    if (choix.Matieres.size() < 2) {
        const uint32_t m = choix.Matieres.empty() ? 0 : choix.Matieres.front();
        matiere = m == 0 ? std::string() : LibelleMatiere(m);
        if (matiere.empty() && m != 0)
            matiere = CodeMatiere(m);
        if (matiere.empty())
            matiere = TraduireCle("FicLstSelectionAucune");
        matiere = TraduireCle("FicLstSelectionMatiere") + matiere;
    } else {
        matiere = TraduireCle("FicLstSelectionMatieres");
    }
    const std::string fin = "\r\n";
    return TraduireCle("FicLstSelectionServiceDestination") + fin + TraduireCle("FicLstSelectionDiscipline") + nom + fin +
           TraduireCle("FiclstSelectionApport") + " : " + TOutilDuree::MinutesEnChaine(fls::Minutes(apport)) + fin +
           TraduireCle("FicLstSelectionBesoins") + TOutilDuree::MinutesEnChaine(besoins) + fin +
           TraduireCle("FicLstSelectionDejaConsomme") + TOutilDuree::MinutesEnChaine(besoins - libres) + fin + matiere;
}

// Sets up the frame common to all the lists: an empty grid, two hidden panels and the buttons.
// Columns, filters and the selection handler come later from the opening's Remplir, so nothing
// here may count on them.
TFicheListeSelection::TFicheListeSelection(QWidget* parent) : TQxSkinFormArrondie(parent)
{
    setObjectName(QStringLiteral("FicheListeSelection"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    MemoCommentaire = ControleNomme<QLabel>(zone, "MemoCommentaire");
    MemoCommentaire->hide();
    PanelFiltre = ControleNomme<QWidget>(zone, "PanelFiltre");
    PanelFiltre->hide();
    ListeSelection = ListePrevision(zone, "ListeSelection",
                                    {.ColonnesFixes = 0, .LignesFixes = 1, .Barres = TScrollStyle::ssVertical});
    PanelBouton = ControleNomme<QWidget>(zone, "PanelBouton");
    const QRect bouton(0, 5, fls::LargeurBouton, fls::HauteurBouton);
    BtnAnnuler = CreerBoutonDialogue(PanelBouton, TBoutonDialogue::Annuler,
        TexteTraduit("FicLstSelectionAnnuler"), bouton, TLargeurBouton::Charte);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnValider = CreerBoutonDialogue(PanelBouton, TBoutonDialogue::OK,
        TexteTraduit("FicLstSelectionValider"), bouton, TLargeurBouton::Charte);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    // The window's result codes: 1 validated, 2 cancelled. 0 must stay reserved for a window still
    // open, since the waiting loop ends on any other value.
    BtnValider->OnClick = [this](QObject*) { Fermer(1); };
    BtnAnnuler->OnClick = [this](QObject*) { Fermer(2); };
    ListeSelection->OnKeyDown = [this](QObject*, int& touche, Qt::KeyboardModifiers) { ToucheListe(touche); };
    // InfoFantome and Parseur are looked up at the time of the call, so a filler may set them
    // after construction. Left unset, they give an empty text and -1.
    ListeSelection->SurAccederInfoFantome = [this](QObject*, int32_t colonne, int32_t ligne) {
        return InfoFantome ? InfoFantome(colonne, ligne) : std::string();
    };
    ListeSelection->SurParseur = [this](QObject*, const std::string& texte) { return Parseur ? Parseur(texte) : -1; };
    // A double click on a chosen student validates.
    ListeSelection->OnDblClick = [this](QObject*) {
        if (ModeEleves && BtnValider->isEnabled())
            Fermer(1);
    };
}

// Takes Enter and the vertical arrows away from the grid; setting touche to 0 marks the key as
// used. Enter does not validate by itself: it moves the focus to the validation button, and only
// if a row is selected.
void TFicheListeSelection::ToucheListe(int& touche)
{
    TQxSkinListe& l = *ListeSelection;
    const int32_t fixes = l.Liste()->FixedRows();
    const int32_t derniere = l.RowCount() - 1;
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (l.NombreLignesSelectionnees() > 0)
            BtnValider->setFocus(Qt::TabFocusReason);
        touche = 0;
        return;
    }
    if ((touche != Qt::Key_Up && touche != Qt::Key_Down) || derniere < fixes)
        return;
    // Never beyond the list's ends: the first row up from nothing, the last down from nothing.
    const bool vide = l.NombreLignesSelectionnees() == 0;
    // Position 1 is the first selected row, so with several rows selected the arrows start from
    // that one and leave a single row selected.
    const int32_t actuelle = vide ? -1 : int32_t(l.LigneSelectionnee(1));
    int32_t cible = touche == Qt::Key_Up ? (vide ? fixes : actuelle - 1) : (vide ? derniere : actuelle + 1);
    // Needs fixes <= derniere, which the return above ensures for a list without data. With data
    // rows 1 to 5, Down from 5 aims at 6 and stays on 5; with nothing selected, Up gives 1 and
    // Down gives 5.
    cible = std::clamp(cible, fixes, derniere);
    l.ViderSelection();
    l.SelectionnerLigne(uint32_t(cible));
    // The handler is run by hand after the move so that the validation button follows. In the
    // students' tree it also means that reaching a class row with an arrow folds or unfolds it.
    if (l.SurSelection)
        l.SurSelection(&l);
    touche = 0;
}

// Every way out passes here. The window is hidden, not destroyed, because OuvrirListeSelection and
// Fermeture still read its result and its selected rows.
void TFicheListeSelection::Fermer(int32_t resultat)
{
    FResultat = resultat;
    hide();
    // The event carries nothing: it gives the waiting loop something to process, after which the
    // new result can be noticed.
    if (EnBoucle)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

// Translates a dialog result into the window's own codes: OK gives 1, any other value 2.
void TFicheListeSelection::done(int resultat) { Fermer(resultat == ResultatMessage::OK ? 1 : 2); }

void TFicheListeSelection::changeEvent(QEvent* evenement)
{
    TQxSkinFormArrondie::changeEvent(evenement);
    // Hiding the window also changes the activation. The visibility test stops that late event
    // from turning a validated 1 into a 2.
    if (evenement->type() != QEvent::ActivationChange || !isVisible() || !EnBoucle)
        return;
    // Another window of the program taking the focus, once it had it, cancels the choice.
    if (isActiveWindow())
        FActivee = true;
    else if (FActivee && QApplication::activeWindow() != nullptr)
        Fermer(2);
}

// Boxes stack in the order of the calls, the row coming from the number already there: y = 0, then
// 20, then 40. The width is provisional, Dimensionner sets it once the list's width is known.
TQxSkinCheckBox* TFicheListeSelection::AjouterFiltre(const std::string& cle, bool coche, bool actif,
                                                     std::function<void(bool)> clic)
{
    auto* c = new TQxSkinCheckBox(PanelFiltre);
    c->SetCaption(TexteTraduit(cle.c_str()));
    c->SetChecked(coche);
    c->setEnabled(actif);
    c->setGeometry(10, int32_t(FFiltres.size()) * fls::HauteurLigneFiltre, std::max(0, PanelFiltre->width() - 20),
                   fls::HauteurLigneFiltre);
    c->OnClick = [c, clic = std::move(clic)](QObject*) { clic(c->Checked()); };
    c->show();
    FFiltres.push_back(c);
    return c;
}

// The boxes live on until the event loop deletes them, but emptying FFiltres at once makes the
// next filter start again at the top row.
void TFicheListeSelection::RetirerFiltres()
{
    for (TQxSkinCheckBox* c : FFiltres)
        c->deleteLater();
    FFiltres.clear();
}

// Lays the window out from top to bottom: comment, list, filters, buttons. It runs at the opening
// and again after a filter change, so it sets every position anew and shows or hides the optional
// parts each time.
void TFicheListeSelection::Dimensionner(int32_t nombreLignes, const std::string& commentaire, QPoint point)
{
    TVokStringList& grille = *ListeSelection->Liste();
    // A list that creates keeps two fixed rows even without data.
    const int32_t fixes = (grille.VokOptions() & AvecCreation) != 0 ? 2 : 1;
    // Comes first because the widths and heights below are read from the grid as it now stands.
    ListeSelection->SetRowCount(nombreLignes + fixes);
    const int32_t largeur = std::max(160, ListeSelection->LargeurNecessaire() + 2 + TQxSkinListe::LargeurAscenseur());
    const int32_t visibles = LignesVisibles ? LignesVisibles() : 10;
    const int32_t hauteurLigne = grille.HauteurLigneGrille(1 < grille.RowCount() ? 1 : 0) + 1;
    int32_t hauteurRangees = 0;
    for (int32_t r = 0; r < grille.RowCount(); ++r)
        hauteurRangees += grille.HauteurLigneGrille(r) + 1;
    // What the list takes besides its rows: titles band, sort cursors, scroll strip, border.
    const int32_t horsLignes = ListeSelection->HauteurNecessaire() - hauteurRangees;
    // Three cases, with 10 visible rows and one fixed row: 30 rows give the height of 11 with
    // scrolling; 7 rows give the exact height of the content; 3 rows give the height of 6, so that
    // a short list keeps some room.
    const int32_t hauteurListe = visibles < nombreLignes ? horsLignes + (visibles + fixes) * hauteurLigne
                                 : nombreLignes > 4      ? ListeSelection->HauteurNecessaire()
                                                         : horsLignes + hauteurLigne * (fixes + 5);
    int32_t hauteurCommentaire = 0;
    if (commentaire.empty()) {
        MemoCommentaire->clear();
        MemoCommentaire->hide();
    } else {
        MemoCommentaire->setText(QString::fromStdString(commentaire));
        hauteurCommentaire = MemoCommentaire->sizeHint().height() + 5;
        MemoCommentaire->setGeometry(4, 0, largeur - 8, hauteurCommentaire);
        MemoCommentaire->show();
    }
    // Three filters take 3 x 20 + 5 = 65; without any, not even the margin is kept.
    const int32_t hauteurFiltres = FFiltres.empty() ? 0 : fls::HauteurLigneFiltre * int32_t(FFiltres.size()) + 5;
    // The list takes what the window's least height leaves.
    const int32_t hauteur = std::max(hauteurListe, 300 - hauteurCommentaire - hauteurFiltres - fls::HauteurPanelBouton);
    int32_t y = hauteurCommentaire;
    ListeSelection->setGeometry(0, y, largeur, hauteur);
    ListeSelection->DisposerComposants();
    y += hauteur;
    if (!FFiltres.empty()) {
        PanelFiltre->setGeometry(0, y, largeur, hauteurFiltres);
        for (TQxSkinCheckBox* c : FFiltres)
            c->resize(largeur - 20, fls::HauteurLigneFiltre);
        PanelFiltre->show();
        y += hauteurFiltres;
    } else {
        PanelFiltre->hide();
    }
    PanelBouton->setGeometry(0, y, largeur, fls::HauteurPanelBouton);
    PlacerBoutonsADroite(largeur, 5, fls::HauteurBouton,
                         {{BtnValider, fls::LargeurBouton}, {BtnAnnuler, fls::LargeurBouton}});
    y += fls::HauteurPanelBouton;
    SetClientWidth(largeur);
    // The 300 floor agrees with the list's own minimum: with no comment and no filter the list
    // takes at least 265, and the buttons 35.
    SetClientHeight(std::max(300, y));
    move(point);
}

// Null before the first opening; later it may be a window already closed, so a non-null result
// does not mean that a list is showing.
TFicheListeSelection* FicheListeSelection() { return fls::Instance.data(); }

// Returns 1 when validated, 2 otherwise, and only after the window has closed. Callers can
// therefore let Remplir and Fermeture capture their local variables by reference.
int32_t OuvrirListeSelection(const TOuvertureListeSelection& o)
{
    // Without a filler there is nothing to show, which counts as a cancel.
    if (!o.Remplir)
        return 2;
    // One window at a time: each opening frees the previous one.
    delete fls::Instance.data();
    fls::Instance = new TFicheListeSelection();
    TFicheListeSelection& f = *fls::Instance;
    f.SetCaption(QString::fromStdString(o.Titre));
    // Must run before the sizing: it declares the columns and filters that Dimensionner measures,
    // and gives the number of rows.
    const int32_t lignes = o.Remplir(f);
    f.LignesVisibles = o.LignesVisibles;
    // Added after Remplir because the fillers set the options afresh, to 0 or to AvecMultiSelec,
    // and would wipe it out.
    f.ListeSelection->Liste()->SetVokOptions(f.ListeSelection->Liste()->VokOptions() | AvecModification);
    f.Dimensionner(lignes, o.Commentaire, o.Point);
    // The window is never shown in this case and Fermeture is not called; ListeVide is the
    // caller's one chance to tell the user why.
    if (!o.AfficherSiVide && lignes == 0) {
        if (o.ListeVide)
            o.ListeVide();
        return 2;
    }
    // The reference f says nothing if the window is destroyed during the wait; this pointer does,
    // and the loop's condition tests it first.
    QPointer<TFicheListeSelection> moi(&f);
    f.setWindowModality(Qt::ApplicationModal);
    f.show();
    f.raise();
    f.activateWindow();
    f.ListeSelection->setFocus(Qt::OtherFocusReason);
    // From here on Fermer wakes the loop and a loss of focus cancels the choice.
    f.EnBoucle = true;
    const bool fini = TournerJusqua([&moi] { return moi.isNull() || moi->ResultatModal() != 0; });
    // The window is gone, so f must not be touched again and Fermeture, which would read its
    // selection, is skipped.
    if (moi.isNull())
        return 2;
    // The wait ended without a choice: record a cancel so that Fermeture gets a 2, not a 0.
    if (!fini)
        f.Fermer(2);
    // Put back before Fermeture, which may open message boxes and so change the active window.
    f.EnBoucle = false;
    const int32_t resultat = f.ResultatModal();
    if (o.Fermeture)
        o.Fermeture(f, resultat);
    // Kept until the next opening, or the program's end.
    RetenirFormulaire(&f);
    return resultat;
}

namespace fic_lst_selection {

// Takes a row's rank counted from 1 without the fixed rows: callers pass grid row - FixedRows + 1.
// Title rows and rows past the end give null. The pointer lasts only until Lignes is replaced,
// sorted or cleared.
const TLigneListeSelection* LigneDeListe(int32_t ligne)
{
    const int32_t i = ligne - 1;
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

// A column title in bold, centred, greyed when the list is disabled.
TRoutineDessinColonne Titre(const std::string& texte)
{
    // The text is converted once and held by value, since the routine is called long after Titre
    // has returned.
    return [texte = QString::fromStdString(texte)](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* canvas = liste->Canvas();
        if (canvas == nullptr)
            return;
        MettreEnGras(*canvas);
        if (!liste->isEnabled())
            canvas->setPen(Qt::gray);
        canvas->drawText(rect, Qt::AlignCenter, texte);
    };
}

// The filter actions keep references to f and choix, so choix must live as long as the window is
// open; ExecuterFicheListeSelection holds it on its stack for that time.
void RemplirProfesseurs(TFicheListeSelection& f, TServicesChoixProfesseur& choix)
{
    Lignes = ConstruireLignesProfesseurs(choix, Filtres);
    TQxSkinListe& l = *f.ListeSelection;
    l.SupprimerColonnes();
    l.Liste()->SetVokOptions(0);
    const auto cellule = [](int32_t colonne) {
        // One routine serves the six columns, told apart by the captured index: 0 the name, 1 the
        // picture, 2 to 5 the durations.
        return [colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = liste->Canvas();
            const TLigneListeSelection* r = LigneDeListe(ligne - liste->FixedRows() + 1);
            if (canvas == nullptr || r == nullptr)
                return;
            const bool sansNom = r->Nom.empty();
            if (colonne == 0) {
                if (r->Couleur != 0)
                    canvas->setPen(QColor(0xFF, 0, 0));
                canvas->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 sansNom ? TexteTraduit("FicLstSelectionAucun") : QString::fromStdString(r->Nom));
                return;
            }
            if (sansNom)
                return;
            if (colonne == 1) {
                // The picture tells that reasons against this teacher were found; a row without
                // any leaves the cell empty.
                const QImage i = ImageRessource("i+Vert");
                if (r->CausesEchec != 0 && !i.isNull())
                    canvas->drawImage(rect.topLeft() + QPoint(2, 2), i);
                return;
            }
            // The two leading zeros only make the index equal the column number. The remainder
            // goes below zero once extra hours are used: 900 - 960 = -60.
            const int32_t valeurs[] = {0, 0, r->MinutesApport, r->MinutesUtilisees, r->MinutesApport - r->MinutesUtilisees,
                                       r->MinutesHSMax};
            canvas->drawText(rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromStdString(TOutilDuree::MinutesEnChaine(valeurs[colonne])));
        };
    };
    // This table and noms go by the same index, which is also the one given to cellule. A column
    // added or moved must change in both, in the loop's bound and in valeurs.
    const std::pair<const char*, int32_t> colonnes[] = {
        {"FiclstSelectionProfesseur", 150}, {"FiclstSelectionI", 20},      {"FiclstSelectionApport", 60},
        {"FiclstSelectionUtilise", 60},     {"FiclstSelectionReste", 60}, {"FiclstSelectionHSMax", 60}};
    const char* noms[] = {"Nom", "CauseEchec", "Apport", "HUtilise", "Reste", "HSMax"};
    for (int32_t c = 0; c < 6; ++c)
        l.AjouterColonne(noms[c], colonnes[c].second, Titre(TraduireCle(colonnes[c].first)), nullptr, cellule(c), nullptr, "");
    l.SurSelection = [&f](QObject*) { f.BtnValider->setEnabled(f.ListeSelection->NombreLignesSelectionnees() > 0); };
    f.BtnValider->setEnabled(false);
    f.RetirerFiltres();
    // Rebuilds the rows after a box has changed. The selection is emptied because its positions
    // refer to the old rows; the comment and the window's place are carried over.
    const auto actualiser = [&f, &choix] {
        Lignes = ConstruireLignesProfesseurs(choix, Filtres);
        f.ListeSelection->Liste()->ViderSelection();
        f.Dimensionner(int32_t(Lignes.size()), f.MemoCommentaire->text().toStdString(), f.pos());
        f.ListeSelection->Liste()->Invalidate();
    };
    // The box can be changed only when no discipline is required; otherwise the rule applies
    // anyway and the box just shows it.
    f.AjouterFiltre("FicLstSelectionProfesseurDeLaDiscipline", Filtres.Disciplines, choix.DisciplinesRequises.empty(),
                    [actualiser](bool coche) {
                        Filtres.Disciplines = coche;
                        actualiser();
                    });
    f.AjouterFiltre(choix.Matieres.size() < 2 ? "FicLstSelectionProfesseurDeLaMatiere" : "FicLstSelectionProfesseurDesMatieres",
                    Filtres.Matieres, true, [actualiser](bool coche) {
                        Filtres.Matieres = coche;
                        actualiser();
                    });
    f.AjouterFiltre("FicLstSelectionProfesseurLibres", Filtres.Libres, true, [actualiser](bool coche) {
        Filtres.Libres = coche;
        actualiser();
    });
}

// The grid's data row count for the students' lists: folded students are still in Lignes but must
// not get a grid row.
int32_t NombreAffichees()
{
    return int32_t(std::count_if(Lignes.begin(), Lignes.end(), [](const TLigneListeSelection& r) { return r.Affichee != 0; }));
}

// The rows sort listed first: row k of the list is row k of the table.
const TLigneListeSelection* LigneAfficheeDeListe(int32_t ligne)
{
    const TLigneListeSelection* r = LigneDeListe(ligne);
    return r != nullptr && r->Affichee != 0 ? r : nullptr;
}

} // namespace fic_lst_selection

// True only if the user validated a row, confirmed, and the assignment itself reported success.
bool ExecuterFicheListeSelection(const std::vector<uint32_t>& services, bool propose)
{
    TServicesChoixProfesseur choix = RassemblerServicesChoixProfesseur(services, propose);
    // Agrees with the greyed box in RemplirProfesseurs. The filter is shared and not put back
    // here, so it remains on for a later list.
    if (!choix.DisciplinesRequises.empty())
        fls::Filtres.Disciplines = true;
    bool donne = false;
    TOuvertureListeSelection o;
    o.Point = QPoint(300, 200);
    o.Titre = TraduireCle("FicLstSelectionSelectionnez");
    o.Commentaire = CommentaireChoixProfesseur(choix);
    o.AfficherSiVide = true;
    o.Remplir = [&choix](TFicheListeSelection& f) {
        fls::RemplirProfesseurs(f, choix);
        return int32_t(fls::Lignes.size());
    };
    o.Fermeture = [&choix, &donne](TFicheListeSelection& f, int32_t resultat) {
        // Turns the selected grid row into a rank: with one fixed row, grid row 1 is rank 1, the
        // first of Lignes. With nothing selected r is null and nothing is written.
        const TLigneListeSelection* r =
            f.ListeSelection->NombreLignesSelectionnees() > 0
                ? fls::LigneDeListe(int32_t(f.ListeSelection->LigneSelectionnee(1)) - f.ListeSelection->Liste()->FixedRows() + 1)
                : nullptr;
        if (resultat == 1 && r != nullptr) {
            // In consultation mode the user is told so and the services are left as they are.
            if (ModeConsultation()) {
                AfficherMessage(true, TraduireCle("FicLstSelectionConsultation"), std::string(), true, 0,
                                BoutonsMessage::OK, 0);
            } else if (AfficherMessage(true, TraduireCle("FicLstSelection_"), std::string(), true, 0,
                                       BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui) {
                // The nameless teacher clears the teacher of the services.
                donne = AffecterProfesseurServicesRepartition(choix.Services, r->Nom.empty() ? 0 : r->Article, choix.Propose);
            }
        }
        // Has to come after the last use of r, which points into the vector. The closed window
        // still exists, but its cells then find no row and draw nothing.
        fls::Lignes.clear();
    };
    OuvrirListeSelection(o);
    return donne;
}

namespace fic_lst_selection {

// The option number, 1 to 12, shown by each of the columns Opt1 to Opt3. The titles, cells and
// sort keys all read it from here, so a change shows in all of them.
std::array<uint32_t, 3> Options{1, 2, 3};
// The names of the first and second sort columns, carried from one students' list to the next. An
// empty name means the default, Nom or Prenom.
std::array<std::string, 2> ColonnesTri;
// An internal column name that is compared as it stands; the title shown is translated separately.
const std::string ColonneAutreOption = "Autre Option";
constexpr size_t LongueurCle = 40;

// 1 to 3 for the option columns "Opt1" to "Opt3", 0 for another.
int32_t OrdreColonneOption(const std::string& nom)
{
    // "Opt2" gives 2, while "Opt4" and "Opt10" give 0. Callers subtract 1 to index Options, so 0
    // has to be ruled out first.
    return nom.size() == 4 && nom.starts_with("Opt") && nom[3] >= '1' && nom[3] <= '3' ? nom[3] - '0' : 0;
}

// Empty for number 0, a table that is not there or a record that cannot be read, so cells and sort
// keys need no test of their own.
std::string TexteEleve(uint32_t eleve, bool prenom)
{
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr || eleve == 0)
        return {};
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, eleve))
        return {};
    const auto* e = static_cast<const TEleve*>(h);
    return prenom ? cadre::LireTexte(e, offsetof(TEleve, Prenom), sizeof e->Prenom)
                  : cadre::LireTexte(e, offsetof(TEleve, Nom), sizeof e->Nom);
}

// The label of the student's option of that number; empty for none or the placeholder subject.
std::string LibelleOption(uint32_t eleve, uint32_t rang)
{
    const uint32_t m = MatiereDeEleveAuRang(eleve, rang);
    return m == 0 || m == MatiereSansNom() ? std::string() : LibelleMatiere(m);
}

int32_t GroupeDeTravail() { return EtatAffRessource().GroupeDeTravail; }

// Ordre groups a student with his class by thousands. For a class at position 7 the class row has
// 7000; in the councils workgroup its council students get 7001 and the others 7002, elsewhere all
// get 7000. Dividing by 1000 gives the class back, which the folding relies on.
TLigneListeSelection LigneEleve(uint32_t eleve, uint8_t affichee, int32_t ordreClasse)
{
    TLigneListeSelection r;
    r.Article = eleve;
    r.Genre = 1;
    r.Affichee = affichee;
    // In the councils workgroup the class's council students come first.
    r.Ordre = ordreClasse + (GroupeDeTravail() == GroupeDeTravailAff::Conseils ? (EleveEstDelegue(eleve) ? 1 : 2) : 0);
    return r;
}

// With `retenu`, only the students it keeps, and the class row only when it keeps one.
void AjouterClasse(std::vector<TLigneListeSelection>& lignes, uint32_t classe, uint8_t affichee,
                   const std::function<bool(uint32_t)>& retenu = {}, bool ligneClasse = true)
{
    // A class without name or students adds nothing, not even its own row.
    if (classe == 0 || NomClasse(classe).empty() || NombreDElevesDeClasse(classe) == 0)
        return;
    // The numbers are gathered first and filtered afterwards, so the table reads that retenu makes
    // do not fall inside the walk.
    std::vector<uint32_t> eleves;
    ParcourirElevesDeClasse(classe, [&eleves] {
        eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    if (retenu)
        std::erase_if(eleves, [&](uint32_t eleve) { return !retenu(eleve); });
    if (retenu && eleves.empty())
        return;
    // Students add at most 2 to this, far from the next class's thousand.
    const int32_t ordre = int32_t(PositionDeRessource(2, classe)) * 1000;
    if (ligneClasse) {
        TLigneListeSelection ligne;
        ligne.Article = classe;
        ligne.Genre = 2;
        ligne.Affichee = 1;
        ligne.Ordre = ordre;
        lignes.push_back(ligne);
    }
    for (uint32_t eleve : eleves)
        lignes.push_back(LigneEleve(eleve, affichee, ordre));
}

// Always displayed, as no class row could unfold them, and with an Ordre below 1000, which lists
// them ahead of the classes and has them drawn in red.
void AjouterElevesSansClasse(std::vector<TLigneListeSelection>& lignes)
{
    for (uint32_t eleve : cadre::NumerosDansIndex(TableEleve, 0))
        if (ClasseDeEleve(eleve) == 0)
            lignes.push_back(LigneEleve(eleve, 1, 0));
}

// The sort columns, an empty name standing for the first or second column.
std::array<std::string, 2> ColonnesTriEffectives()
{
    std::array<std::string, 2> c = ColonnesTri;
    if (c[0].empty())
        c[0] = "Nom";
    if (c[1].empty())
        c[1] = "Prenom";
    return c;
}

} // namespace fic_lst_selection

// A reference to the shared numbers. Values must stay between 1 and 12 to match an entry of the
// option menu.
std::array<uint32_t, 3>& OptionsColonnesEleves() { return fls::Options; }
std::array<std::string, 2>& ColonnesTriListeSelection() { return fls::ColonnesTri; }

// Serves both the cells and the sort keys, so a list is sorted on the very text it shows. An
// unknown column name gives an empty text.
std::string TexteColonneListeSelection(uint32_t eleve, const std::string& colonne)
{
    if (colonne == "Nom" || colonne == "Prenom")
        return fls::TexteEleve(eleve, colonne == "Prenom");
    if (eleve == 0)
        return {};
    if (const int32_t o = fls::OrdreColonneOption(colonne))
        return fls::LibelleOption(eleve, fls::Options[size_t(o - 1)]);
    if (colonne != fls::ColonneAutreOption)
        return {};
    // Joins the options that the three option columns do not show: with Options at 1, 2, 3 and a
    // student having labels A at 4 and B at 6, the result is "A, B".
    std::string texte;
    for (uint32_t rang = 1; rang <= 12; ++rang)
        if (std::find(fls::Options.begin(), fls::Options.end(), rang) == fls::Options.end())
            if (const std::string l = fls::LibelleOption(eleve, rang); !l.empty())
                texte += (texte.empty() ? "" : ", ") + l;
    return texte;
}

// Sorts on the shared sort columns as they are, without checking that a list on screen has them;
// RecalculerCles makes that check and passes its own pair.
void CalculerClesListeSelection(std::vector<TLigneListeSelection>& lignes)
{
    CalculerClesListeSelection(lignes, fls::ColonnesTriEffectives());
}

void CalculerClesListeSelection(std::vector<TLigneListeSelection>& lignes, const std::array<std::string, 2>& colonnes)
{
    // The keys compared case-insensitively with the locale, an empty text ("zzzz") last.
    std::vector<std::pair<QString, QString>> cles(lignes.size());
    // The texts are read once per row here, so the comparisons below do not go back to the tables.
    for (size_t i = 0; i < lignes.size(); ++i) {
        TLigneListeSelection& r = lignes[i];
        // A class row keeps empty keys. Outside the councils it has the same Ordre as its
        // students, and the empty key, lower than any name or "zzzz", is what puts it above them.
        if (r.Genre != 1)
            continue;
        QString c[2];
        for (size_t k = 0; k < 2; ++k) {
            c[k] = QString::fromStdString(TexteColonneListeSelection(r.Article, colonnes[k])).left(int(fls::LongueurCle));
            if (c[k].isEmpty())
                c[k] = QStringLiteral("zzzz");
        }
        // The row keeps the text in its own case; the lower-case copy serves the comparison alone.
        r.Cle1 = c[0].toStdString();
        r.Cle2 = c[1].toStdString();
        cles[i] = {c[0].toLower(), c[1].toLower()};
    }
    // Indices are sorted rather than rows because cles runs parallel to lignes, and moving the
    // rows during the sort would break that pairing.
    std::vector<size_t> ordre(lignes.size());
    for (size_t i = 0; i < ordre.size(); ++i)
        ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t i, size_t j) {
        const TLigneListeSelection& a = lignes[i];
        const TLigneListeSelection& b = lignes[j];
        // Displayed rows have to come before folded ones: the grid shows only the first
        // NombreAffichees() rows and finds each by its position.
        if (a.Affichee != b.Affichee)
            return a.Affichee > b.Affichee;
        if (a.Ordre != b.Ordre)
            return a.Ordre < b.Ordre;
        if (const int c = cles[i].first.localeAwareCompare(cles[j].first); c != 0)
            return c < 0;
        if (const int c = cles[i].second.localeAwareCompare(cles[j].second); c != 0)
            return c < 0;
        // Descending, so a class (2) comes before a student (1) if all the keys are equal.
        if (a.Genre != b.Genre)
            return a.Genre > b.Genre;
        // The record number settles what is left, so namesakes keep the same order from one sort
        // to the next.
        return a.Article < b.Article;
    });
    // The rows are moved into a new vector, so a pointer to a row taken before this call must not
    // be used after it.
    std::vector<TLigneListeSelection> triees;
    triees.reserve(lignes.size());
    for (size_t i : ordre)
        triees.push_back(std::move(lignes[i]));
    lignes = std::move(triees);
}

// Genre 3 with a resource gives the students who can join that part, taken from its class and
// unfolded. In the other cases it gives all the classes, folded. The result is sorted and ready to
// become Lignes.
std::vector<TLigneListeSelection> ConstruireArbreEleves(uint8_t genre, uint32_t ressource, bool sansClasse,
                                                        const TFiltresListeSelection& filtres)
{
    std::vector<TLigneListeSelection> lignes;
    if (sansClasse && filtres.ElevesSansClasse)
        fls::AjouterElevesSansClasse(lignes);
    if (genre == 3 && ressource != 0) {
        // A part: its class unfolded, less the part's students (and those of its partition's parts), and less
        // those another of whose parts conflicts with it.
        std::vector<uint32_t> exclus;
        const auto retenir = [&exclus] {
            fls::Inserer(exclus, XiNumeroCourant(cadre::Handle(TableEleve)));
            return false;
        };
        // The part's own students are excluded in every case; those of the other parts of its
        // partition only when the filter asks for it.
        std::vector<uint32_t> parties{ressource};
        if (filtres.HorsPartition && PartitionDePartie(ressource) != 0)
            ParcourirPartiesDePartition(PartitionDePartie(ressource), [&parties] {
                parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
                return false;
            });
        for (uint32_t partie : parties)
            ParcourirElevesDePartie(partie, retenir);
        // The class row appears only if at least one student passes both tests.
        fls::AjouterClasse(lignes, ClasseDePartie(ressource), 1, [&exclus, ressource](uint32_t eleve) {
            return !fls::Contient(exclus, eleve) && PeutAffecterEleveAPartie(ressource, eleve);
        });
    } else {
        // A resource that is not zero names here the class to leave out.
        for (uint32_t classe : cadre::NumerosDansIndex(TableClasse, 0))
            if (ressource == 0 || classe != ressource)
                fls::AjouterClasse(lignes, classe, 0);
    }
    // Without a resource the students already recorded for the councils are not offered again.
    if (ressource == 0)
        std::erase_if(lignes, [](const TLigneListeSelection& r) { return r.Genre == 1 && EleveEstDelegue(r.Article); });
    CalculerClesListeSelection(lignes);
    return lignes;
}

// A flat list: no class row, and all students displayed, since nothing could unfold them.
std::vector<TLigneListeSelection> ConstruireElevesDeClasse(uint32_t classe)
{
    std::vector<TLigneListeSelection> lignes;
    fls::AjouterClasse(lignes, classe, 1, {}, false);
    CalculerClesListeSelection(lignes);
    return lignes;
}

std::vector<TLigneListeSelection> ConstruireArbreElevesRencontre(uint32_t classe, const std::vector<uint32_t>& professeurs,
                                                                 uint32_t session)
{
    std::vector<TLigneListeSelection> lignes;
    fls::AjouterElevesSansClasse(lignes);
    // True when the student meets at least one of the given teachers in the session, so an empty
    // list of teachers keeps nobody. The binary search needs the student's own teachers in
    // ascending order.
    const auto rencontre = [&professeurs, session](uint32_t eleve) {
        const std::vector<uint32_t> siens = ProfesseursDeEleveDansSession(eleve, session);
        return std::any_of(professeurs.begin(), professeurs.end(),
                           [&siens](uint32_t p) { return std::binary_search(siens.begin(), siens.end(), p); });
    };
    if (classe != 0)
        fls::AjouterClasse(lignes, classe, 0, rencontre);
    else
        for (uint32_t c : cadre::NumerosDansIndex(TableClasse, 0))
            fls::AjouterClasse(lignes, c, 0, rencontre);
    CalculerClesListeSelection(lignes);
    return lignes;
}

namespace fic_lst_selection {

// The rows of the selected list positions.
std::vector<const TLigneListeSelection*> LignesChoisies(const TQxSkinListe& l)
{
    // The pointers lead into Lignes, so they must be used before the rows are sorted or replaced.
    std::vector<const TLigneListeSelection*> r;
    for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i)
        if (const TLigneListeSelection* ligne = LigneAfficheeDeListe(int32_t(l.LigneSelectionnee(i)) - l.Liste()->FixedRows() + 1))
            r.push_back(ligne);
    return r;
}

// The sort columns taken from the list, the keys computed again, the chosen students chosen again.
void RecalculerCles(TFicheListeSelection& f)
{
    TQxSkinListe& l = *f.ListeSelection;
    // Record numbers, not row pointers, because the sort below moves the rows.
    std::vector<uint32_t> choisis;
    for (const TLigneListeSelection* r : LignesChoisies(l))
        if (r->Genre == 1)
            choisis.push_back(r->Article);
    // Sort keys count from 1 in the list and from 0 in the array. An empty name leaves the kept
    // column unchanged.
    for (int32_t cle = 1; cle <= l.NombreTris(); ++cle)
        if (const std::string nom = l.ColonneDeTri(cle); !nom.empty())
            ColonnesTri[size_t(cle - 1)] = nom;
    // A column the list has not (an option column kept from the tree) sorts as the first or second column.
    std::array<std::string, 2> colonnes = ColonnesTriEffectives();
    // Replaced in the local copy only. After a tree sorted on Nom then Opt1, a list with one sort
    // key and no option column falls back to Prenom, while Opt1 stays kept for the next tree.
    for (size_t k = 0; k < 2; ++k)
        if (l.IndiceColonne(colonnes[k]) < 0)
            colonnes[k] = k == 0 ? "Nom" : "Prenom";
    CalculerClesListeSelection(Lignes, colonnes);
    l.Liste()->ViderSelection();
    const int32_t fixes = l.Liste()->FixedRows();
    // Row i of Lignes is grid row i + fixes, which is true only after the sort. A student now
    // folded is not selected again.
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (Lignes[i].Affichee != 0 && Lignes[i].Genre == 1 &&
            std::find(choisis.begin(), choisis.end(), Lignes[i].Article) != choisis.end())
            l.SelectionnerLigne(uint32_t(int32_t(i) + fixes));
    // Set from the new selection, which may be smaller than the one before.
    f.BtnValider->setEnabled(l.NombreLignesSelectionnees() > 0);
    l.Liste()->Invalidate();
}

// A class row folds or unfolds its students and empties the selection; a student enables validation.
void SelectionEleves(TFicheListeSelection& f)
{
    TQxSkinListe& l = *f.ListeSelection;
    // Disabled first, so that the ways out below leave it so; only a selection made of students
    // alone reaches the last line.
    f.BtnValider->setEnabled(false);
    const std::vector<const TLigneListeSelection*> choisies = LignesChoisies(l);
    if (choisies.empty())
        return;
    // The first class row met settles the matter. The return that ends its handling is needed:
    // RecalculerCles moves the rows, after which r and the other pointers are stale.
    for (const TLigneListeSelection* r : choisies) {
        if (r->Genre != 2)
            continue;
        const int32_t classe = r->Ordre / 1000;
        // One displayed student is enough to call the class unfolded; all of its students then
        // take the opposite state together.
        const bool deplie = std::any_of(Lignes.begin(), Lignes.end(), [classe](const TLigneListeSelection& e) {
            return e.Genre == 1 && e.Ordre / 1000 == classe && e.Affichee != 0;
        });
        for (TLigneListeSelection& e : Lignes)
            if (e.Genre == 1 && e.Ordre / 1000 == classe)
                e.Affichee = deplie ? 0 : 1;
        // Emptied before RecalculerCles, which would otherwise select again the students chosen
        // along with the class row.
        l.Liste()->ViderSelection();
        RecalculerCles(f);
        // Follows the new number of displayed rows, counted after the change.
        l.SetRowCount(NombreAffichees() + l.Liste()->FixedRows());
        return;
    }
    f.BtnValider->setEnabled(true);
}

// The shapes of the students' lists: the tree with its option columns, the students of one class, the tree of
// a meeting.
struct TFormeListeEleves {
    // Adds the three option columns, the one gathering the other options, and the menu on their
    // titles.
    bool Options = false;
    // 1 or 2: the kept sort columns are two, and a greater number would read past them.
    int32_t NombreTris = 1;
    // Whether the sort cursors receive a caption.
    bool Libelles = true;
};

// Draws from the displayed rows only, so a grid row without one stays blank. An Ordre below 1000
// stands for no class, because a class counts by whole thousands.
void DessinerCelluleEleve(TVokStringList* liste, const std::string& colonne, int32_t ligne, QRect& rect,
                          TListVokDrawState etat)
{
    QPainter* canvas = liste->Canvas();
    const TLigneListeSelection* r = LigneAfficheeDeListe(ligne - liste->FixedRows() + 1);
    if (canvas == nullptr || r == nullptr)
        return;
    // A class row: the skin's second colour, in black, its name in the first column only.
    if (r->Genre == 2) {
        TJeuxCouleurs jeu;
        TQxSkinListe::JeuCouleursListe(liste, jeu);
        canvas->fillRect(rect, QCouleur(jeu.Couleurs[2]));
        canvas->setPen(Qt::black);
        if (colonne == "Nom")
            canvas->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                             QString::fromStdString(NomClasse(r->Article)));
        return;
    }
    // A student of no class is red, unless selected; a council student bold in the councils workgroup.
    if (r->Ordre < 1000 && (etat & gdSelected) == 0)
        canvas->setPen(QColor(0xFF, 0, 0));
    if (GroupeDeTravail() == GroupeDeTravailAff::Conseils && EleveEstDelegue(r->Article)) {
        MettreEnGras(*canvas);
    }
    canvas->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(TexteColonneListeSelection(r->Article, colonne)));
}

// An option column's title: its option number, with the picture telling that a click chooses it.
TRoutineDessinColonne TitreOption(int32_t ordre)
{
    // The option number is read at each drawing, so choosing another in the menu needs a redraw
    // and not a new column.
    return [ordre](TVokStringList* liste, int32_t c, int32_t l, QRect& rect, TListVokDrawState etat) {
        const std::string texte = TraduireCleFormat("FicLstSelectionOption_I", {int64_t(Options[size_t(ordre - 1)])});
        Titre(texte)(liste, c, l, rect, etat);
        if (QPainter* canvas = liste->Canvas()) {
            // The sort cursor's picture in the list's colours, its background let through.
            QImage i = ChargerImageRessource(TClasseGraphique::Bitmap, "TriCurseur");
            if (const TQxSkinListe* skin = TQxSkinListe::SkinListeDeListe(liste))
                skin->RecolorerImage(i);
            i = AvecCoinTransparent(i);
            if (!i.isNull())
                canvas->drawImage(QPoint(rect.right() - 20, rect.top() + 7), i);
        }
    };
}

// The columns and routines of a students' list, its rows built; no filter yet.
void PreparerListeEleves(TFicheListeSelection& f, const TFormeListeEleves& forme)
{
    TQxSkinListe& l = *f.ListeSelection;
    l.SupprimerColonnes();
    // Several students can be chosen at once, unlike the teachers' list.
    l.Liste()->SetVokOptions(AvecMultiSelec);
    const auto cellule = [](const std::string& colonne) {
        return [colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            DessinerCelluleEleve(liste, colonne, ligne, rect, etat);
        };
    };
    l.AjouterColonne("Nom", 150, Titre(TraduireCle("WinConstNom")), nullptr, cellule("Nom"), nullptr, "");
    l.AjouterColonne("Prenom", 150, Titre(TraduireCle("FiclstSelectionPrenom")), nullptr, cellule("Prenom"), nullptr, "");
    if (forme.Options) {
        for (int32_t o = 1; o <= 3; ++o) {
            const std::string nom = "Opt" + std::to_string(o);
            l.AjouterColonne(nom, 100, TitreOption(o), nullptr, cellule(nom), nullptr, "");
        }
        l.AjouterColonne(ColonneAutreOption, 200, Titre(TraduireCle("FiclstSelectionAutreOption")), nullptr,
                         cellule(ColonneAutreOption), nullptr, "");
        // Only a left click on the title row (Y = 0) of an option column opens the menu; on
        // another column OrdreColonneOption gives 0 and nothing happens.
        l.OnMouseDown = [&f](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
            TQxSkinListe& liste = *f.ListeSelection;
            if (bouton != Qt::LeftButton || liste.Liste()->CelluleAuPoint(x, y).Y != 0)
                return;
            const std::string nom = liste.NomColonneAuPoint(x);
            if (const int32_t o = OrdreColonneOption(nom)) {
                f.RemplirMenuOptions(o);
                const QPoint coin = liste.Liste()->mapToGlobal(QPoint(liste.AbscisseColonne(nom), 0));
                f.PopUpSelection->Popup(coin.x(), coin.y());
            }
        };
    }
    // The sort columns kept from the last list, where this list has them.
    const std::array<std::string, 2> colonnes = ColonnesTriEffectives();
    // Comes after the columns are declared, because the kept names are checked against the columns
    // this list really has.
    l.SetNombreTris(forme.NombreTris);
    for (int32_t cle = 1; cle <= forme.NombreTris; ++cle) {
        const std::string& nom = colonnes[size_t(cle - 1)];
        l.AffecterColonneDeTri(cle, l.IndiceColonne(nom) >= 0 ? nom : cle == 1 ? "Nom" : "Prenom");
        if (forme.Libelles)
            l.AffecterLibelleTri(cle, TexteTraduit(cle == 1 ? "WinConstTri1" : "WinConstTri2"));
    }
    l.SurTrierColonnes = [&f](QObject*, TypeTrisChanges) { RecalculerCles(f); };
    l.SurSelection = [&f](QObject*) { SelectionEleves(f); };
    f.ModeEleves = true;
    f.BtnValider->setEnabled(false);
    // Removes what is there, so a filler adds its own filters after this call and not before.
    f.RetirerFiltres();
    // Sorts Lignes on the columns just set, so the caller must have built the rows already; it
    // must count them after this only for display, as the sort changes no state of folding.
    RecalculerCles(f);
}

// The students' tree with its option columns for the students window: its rows, columns and, in the data
// workgroup, its filters.
int32_t RemplirEleves(TFicheListeSelection& f, uint8_t genre, uint32_t ressource)
{
    // The in-place command's flag is set while the rows are built, then put back as it was.
    const TRoutineDeListeGardee drapeau;
    // Outside this workgroup no filter box is added, and the students of no class are left out
    // whatever the shared filter says.
    const bool donnees = GroupeDeTravail() == GroupeDeTravailAff::EmploiDuTemps;
    // Holds its values by copy, since the filter actions call it again long after this function
    // has returned.
    const auto construire = [genre, ressource, donnees] {
        Lignes = ConstruireArbreEleves(genre, ressource, donnees, Filtres);
    };
    construire();
    f.SetCaption(TexteTraduit("FicLstSelectionEleves"));
    PreparerListeEleves(f, {.Options = true, .NombreTris = 2});
    // The horizontal strip carries the students count, folded or not, rather than the listed rows.
    f.ListeSelection->SetScrollBars(TScrollStyle::ssBoth);
    // Turned off so that the count set by compter is not replaced by that of the listed rows.
    f.ListeSelection->LibelleExtraction().Automatique = false;
    f.ListeSelection->LibelleExtraction().SetAutosize(true);
    f.ListeSelection->LibelleExtraction().SetVisible(true);
    const auto compter = [&f] {
        const auto eleves = std::count_if(Lignes.begin(), Lignes.end(), [](const TLigneListeSelection& r) { return r.Genre == 1; });
        f.ListeSelection->LibelleExtraction().SetCaption(QString::number(eleves));
    };
    compter();
    if (donnees) {
        // The selection is emptied before RecalculerCles, which would otherwise match the old
        // positions with the new rows and choose other students. Rebuilding also folds the classes
        // again, hence the new size.
        const auto actualiser = [&f, construire, compter] {
            construire();
            f.ListeSelection->Liste()->ViderSelection();
            RecalculerCles(f);
            compter();
            f.Dimensionner(NombreAffichees(), std::string(), f.pos());
        };
        f.AjouterFiltre("FicLstSelectionAfficheEleveSansClasse", Filtres.ElevesSansClasse, true, [actualiser](bool coche) {
            Filtres.ElevesSansClasse = coche;
            actualiser();
        });
        // Offered for a part alone, the only kind whose tree reads this filter.
        if (genre == 3)
            f.AjouterFiltre("FicLstSelectionNePasAfficheElevePartition", Filtres.HorsPartition, true,
                            [actualiser](bool coche) {
                                Filtres.HorsPartition = coche;
                                actualiser();
                            });
    }
    return NombreAffichees();
}

// Opens a students' list: the students of the chosen rows, none when cancelled.
std::vector<uint32_t> ChoisirDansArbre(TOuvertureListeSelection& o)
{
    std::vector<uint32_t> choisis;
    o.Fermeture = [&choisis](TFicheListeSelection& f, int32_t resultat) {
        if (resultat != 1)
            return;
        // A class row may be among the chosen rows; it gives no student.
        for (const TLigneListeSelection* r : LignesChoisies(*f.ListeSelection))
            if (r->Genre == 1)
                choisis.push_back(r->Article);
    };
    OuvrirListeSelection(o);
    // Done here and not in Fermeture, which is not called when the list was empty or its window
    // destroyed.
    Lignes.clear();
    return choisis;
}

} // namespace fic_lst_selection

void TFicheListeSelection::RemplirMenuOptions(int32_t colonneOption)
{
    // The value becomes an index into the three option numbers just below.
    if (colonneOption < 1 || colonneOption > 3)
        return;
    // Created and coloured once for the window; its entries are made anew at each call so that the
    // tick follows the current option.
    if (PopUpSelection == nullptr) {
        PopUpSelection = ControleNomme<TQxPopupMenu>(this, "PopUpSelection");
        // The skin's colours, as the lists' sort menus.
        PopUpSelection->Reglages.Degrade = false;
        PopUpSelection->Reglages.BarWidth = 10;
        const TJeuxCouleurs& jeu = ListeSelection->JeuCouleurs();
        PopUpSelection->Reglages.Color = jeu.Couleurs[3];
        PopUpSelection->Reglages.BarColor = jeu.Couleurs[3];
        PopUpSelection->Reglages.SelectedBorderColor = jeu.Couleurs[3];
        PopUpSelection->Reglages.SelectedColor = jeu.Couleurs[5];
    }
    PopUpSelection->clear();
    // Clearing the menu removes its entries but not the action groups attached to it, which would
    // add up from one opening to the next.
    qDeleteAll(PopUpSelection->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* groupe = new QActionGroup(PopUpSelection);
    // Refers to the shared array, which outlives the menu, so the entries can keep this reference
    // safely beyond the call.
    uint32_t& option = fls::Options[size_t(colonneOption - 1)];
    for (uint32_t rang = 1; rang <= 12; ++rang) {
        TQxMenuItem* item = PopUpSelection->Ajouter(
            QString::fromStdString(TraduireCleFormat("FicLstSelectionOption_I", {int64_t(rang)})), [this, &option, rang] {
                // The list is sorted again and not merely redrawn, as this column may be one of
                // its sort keys.
                option = rang;
                fls::RecalculerCles(*this);
            });
        item->setCheckable(true);
        item->setChecked(option == rang);
        // The group makes the ticks exclusive: one option number per column.
        groupe->addAction(item);
    }
}

// Returns the record numbers of the chosen students; empty when cancelled. RemplirEleves replaces
// the given title with its own.
std::vector<uint32_t> ExecuterFicheListeSelection(QPoint point, const std::string& titre, uint8_t genre, uint32_t ressource)
{
    TOuvertureListeSelection o;
    o.Point = point;
    o.Titre = titre;
    o.Remplir = [genre, ressource](TFicheListeSelection& f) { return fls::RemplirEleves(f, genre, ressource); };
    return fls::ChoisirDansArbre(o);
}

std::vector<uint32_t> ChoisirElevesDeClasse(QPoint point, uint32_t classe)
{
    // No class means no window at all, the same empty result as a cancel.
    if (classe == 0)
        return {};
    TOuvertureListeSelection o;
    o.Point = point;
    o.Titre = TraduireCle("FicLstSelectionElevesDe") + " " + NomClasse(classe);
    o.Remplir = [classe](TFicheListeSelection& f) {
        const TRoutineDeListeGardee drapeau;
        fls::Lignes = ConstruireElevesDeClasse(classe);
        fls::PreparerListeEleves(f, {.NombreTris = 1, .Libelles = false});
        return fls::NombreAffichees();
    };
    return fls::ChoisirDansArbre(o);
}

std::vector<uint32_t> ChoisirElevesRencontre(uint32_t classe)
{
    // Teachers and session are read once, before the window opens, and the filler refers to these
    // copies.
    const TSelectionsAffichage selections = SelectionsAffichage();
    const uint32_t session = SessionRencontreCourante();
    TOuvertureListeSelection o;
    o.Point = QPoint(300, 200);
    o.Titre = TraduireCle("FicLstSelectionSelectionnez");
    o.Remplir = [&](TFicheListeSelection& f) {
        const TRoutineDeListeGardee drapeau;
        fls::Lignes = ConstruireArbreElevesRencontre(classe, selections.Professeurs, session);
        f.SetCaption(TexteTraduit("FicLstSelectionEleves"));
        fls::PreparerListeEleves(f, {.NombreTris = 1});
        return fls::NombreAffichees();
    };
    // Runs when the filler reports no row and the window is not to be shown empty. The message
    // names the class, or speaks of all classes when classe is 0.
    o.ListeVide = [classe] {
        const std::string texte = classe != 0
                                      ? TraduireCle("WinAffRencontreLesProfesseursRencontrentClasse") + " " + NomClasse(classe)
                                      : TraduireCle("WinAffRencontreLesProfesseursRencontrentToutesClasse");
        AfficherMessage(true, texte, TraduireCle("WinAffRencontreCreationImpossible"), uint8_t(0), BoutonsMessage::OK,
                        nullptr, 0, 0, 0, true);
    };
    return fls::ChoisirDansArbre(o);
}

// Gives the students' window and the meetings dialogs their way to these lists through hooks, so
// both must be set before a user can reach them.
void InscrireFicLstSelection()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFicheAffEleves().ChoisirEleves = [](QPoint point, const std::string& titre, uint8_t genre,
                                                     uint32_t ressource) {
        return ExecuterFicheListeSelection(point, titre, genre, ressource);
    };
    // Class 0 offers all the classes. The caller's vector is replaced even on a cancel, then left
    // empty with false returned.
    CrochetsDesDialoguesRencontres().ChoisirEleves = [](std::vector<uint32_t>& eleves) {
        eleves = ChoisirElevesRencontre(0);
        return !eleves.empty();
    };
}
