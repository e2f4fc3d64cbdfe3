/*
 * Edits the alignment of several forecast services on working copies and writes the result to the
 * base once the window is validated. OuvrirAlignement has Preparer load the copies, Rafraichir
 * show them, and Valider replace the old alignments with new ones. In between, the window's
 * handlers change the copies alone and repaint. The rows stay sorted with the kept services first,
 * which lets a list row serve directly as an index into Lignes(). Teachers are held per subject
 * rank, not per service, so a change made on one row holds for its whole subject group.
 */
#include "forecast/ui/FicAlignement.h"

#include "forecast/ui/FicAffectationProfesseur.h"
#include "forecast/ui/FicheAffichagePrevision.h"
#include "forecast/preparation/WinAffPreparationAlignement.h"
#include "forecast/alignments/WinAlignementMatierePrevisionnel.h"
#include "forecast/alignments/WinAlignementPrevisionnel.h"
#include "forecast/alignments/WinRelationAlignementMatiere.h"
#include "forecast/alignments/WinServicePrev.h"
#include "forecast/services/WinServicePrevisionnel.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/skin/QxSkinPanel.h"
#include "controls/dialogs/QxbsColorCtrls.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/FicSelec.h"
#include "model/records/Classes.h"
#include "model/records/Professeurs.h"
#include "model/records/WinMatiere.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

namespace fic_alignement {

constexpr int32_t IndexNom = 3;
// Durations are sums and differences of doubles, so a remainder such as 1e-16 after a subtraction
// counts as no hours at all.
constexpr double Tolerance = 1e-9;

// The lines of the copy into the current course; the record is packed, so its arrays go byte for byte.
void CopierLignesCours(const TCoursPrevisionnel& source)
{
    // The destination sizes drive the copies below: element types and lengths here must match the
    // record's four tables, or the bytes land in the wrong cells.
    std::array<double, NombreLignesCoursPrevisionnel> durees{};
    std::array<uint32_t, NombreLignesCoursPrevisionnel> nombres{};
    std::array<int32_t, NombreLignesCoursPrevisionnel> periodes{}, genres{};
    const char* octets = reinterpret_cast<const char*>(&source);
    std::memcpy(durees.data(), octets + offsetof(TCoursPrevisionnel, TableDureeCours), sizeof durees);
    std::memcpy(nombres.data(), octets + offsetof(TCoursPrevisionnel, TableNombreCours), sizeof nombres);
    std::memcpy(periodes.data(), octets + offsetof(TCoursPrevisionnel, TablePeriodeCours), sizeof periodes);
    std::memcpy(genres.data(), octets + offsetof(TCoursPrevisionnel, TableGenreDureeCours), sizeof genres);
    // These write to whichever course is current, so a caller must have just created its course
    // successfully.
    ModifierTableDureeCours(durees);
    ModifierTableNombreCours(nombres);
    ModifierTablePeriodeCours(periodes);
    ModifierTableGenreDureeCours(genres);
}

QColor CouleurLisibleSur(const QColor& fond)
{
    // The weights add up to 1000, so the limit is a brightness of 128 out of 255. Pure green gives
    // 255 * 587 = 149685 and takes black text; pure red gives 76245 and takes white.
    return fond.red() * 299 + fond.green() * 587 + fond.blue() * 114 > 128000 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace fic_alignement
namespace fali = fic_alignement;

// ---- Working copies ---------------------------------------------------------------------------------------

void TEditionAlignement::AjouterService(uint32_t service)
{
    // Unknown services and services already in the list are skipped without a word, so Preparer
    // can offer the same service by several routes and still get one row for it.
    if (!ServicePrevisionnelExiste(service))
        return;
    for (const TLigneAlignementEdite& l : FLignes)
        if (l.Service == service)
            return;
    const TServicePrevisionnel s = LireServicePrevisionnel(service);
    TLigneAlignementEdite ligne;
    ligne.Service = service;
    ligne.Classe = s.Classe;
    ligne.Matiere = s.Matiere;
    ligne.RangClasse = PositionParNomAlignement(TableClasse, s.Classe);
    ligne.RangMatiere = RangMatiere(s.Matiere);
    // A service with 2 class hours, 1 split hour and 0.5 reduced hour shows 3.5.
    ligne.Duree = s.DureeClasse + s.DureeDedoublee + s.DureeReduite;
    FLignes.push_back(ligne);
    // The teachers of all services of a subject are pooled under its rank: a service with
    // positions 4 and 2 and another with 2 and 7 give 2, 4, 7. The entry is created even when the
    // service has no teacher.
    std::vector<uint32_t>& professeurs = FProfesseurs[ligne.RangMatiere];
    for (uint32_t p : PositionsProfesseursDuService(service))
        professeurs.push_back(p);
    // Sorting comes first because std::unique drops adjacent duplicates only.
    std::sort(professeurs.begin(), professeurs.end());
    professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
}

void TEditionAlignement::Preparer(uint32_t alignement, const std::vector<uint32_t>& services, uint32_t couleur)
{
    // The same object can be prepared again, so everything an earlier call loaded is dropped
    // first.
    FLignes.clear();
    FAlignementsAnciens.clear();
    FProfesseurs.clear();
    FCours.reset();
    // The walk over an alignment's services further down works through the current service record,
    // so the table's position is guarded for the whole function.
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    for (uint32_t service : services)
        if (ChercherCoursPrevisionnelDuService(service)) {
            // The first service found with a course supplies the lines for all. They are copied by
            // value now because Valider deletes courses before it writes the new ones. With no
            // course found, FCours stays empty and courses are built from the services' hours.
            FCours = *CoursPrevisionnelCourant();
            break;
        }
    // An existing alignment imposes its own subject and colour, and the colour argument is then
    // ignored. Otherwise the argument is used, or, when it stands for no colour, the least used
    // one at the first service's level.
    if (alignement != 0 && AlignementPrevisionnelExiste(alignement)) {
        const TAlignementPrevisionnel a = LireAlignementPrevisionnel(alignement);
        Matiere = a.Matiere;
        Couleur = a.Couleur;
    } else {
        Couleur = couleur;
        if (Couleur == CouleurAlignementAucune && !services.empty())
            Couleur = CouleurAlignementLaMoinsUtilisee(NiveauDuService(services.front()));
        Matiere = MatiereCommuneDesServices(services);
    }
    for (uint32_t service : services) {
        // A service already in an alignment is not added here: its alignment is noted once and its
        // members follow below. With services 5, 8 and 9, where alignment 3 holds 5, 8 and 11,
        // service 9 is added first, then 5, 8 and 11.
        if (const uint32_t a = AlignementDuServicePrevisionnel(service); a != 0) {
            if (std::find(FAlignementsAnciens.begin(), FAlignementsAnciens.end(), a) == FAlignementsAnciens.end())
                FAlignementsAnciens.push_back(a);
        } else {
            AjouterService(service);
        }
    }
    // A service of an alignment brings every service of it.
    for (uint32_t a : FAlignementsAnciens) {
        // The members are gathered before any is added, since AjouterService reads service records
        // itself and must not disturb the walk. The comma expression makes the callback return
        // false for each service.
        std::vector<uint32_t> membres;
        PourChaqueServiceDeLAlignementPrevisionnel(a, [&] { return membres.push_back(NumeroServicePrevisionnelCourant()), false; });
        for (uint32_t service : membres)
            AjouterService(service);
    }
    NumeroterGroupes();
}

void TEditionAlignement::NumeroterGroupes()
{
    // Negating Garde puts kept rows first, because false sorts before true. The window depends on
    // this: it shows as many rows as there are kept services and takes row n as FLignes[n - 1].
    // Must run after any change to the rows or to Garde.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TLigneAlignementEdite& a, const TLigneAlignementEdite& b) {
        return std::tuple(!a.Garde, a.RangMatiere, a.RangClasse) < std::tuple(!b.Garde, b.RangMatiere, b.RangClasse);
    });
    // Kept rows with subject ranks 2, 2, 5 get group sizes 2, 2, 1 and positions 1, 2, 1. The
    // inner loop accepts at least the row at debut, so the outer one moves forward each time.
    // Removed rows keep their former numbers, which the list does not show.
    for (size_t debut = 0; debut < FLignes.size() && FLignes[debut].Garde;) {
        size_t fin = debut;
        while (fin < FLignes.size() && FLignes[fin].Garde && FLignes[fin].RangMatiere == FLignes[debut].RangMatiere)
            ++fin;
        for (size_t i = debut; i < fin; ++i) {
            FLignes[i].TailleGroupe = uint32_t(fin - debut);
            FLignes[i].RangDansGroupe = uint32_t(i - debut + 1);
        }
        debut = fin;
    }
}

size_t TEditionAlignement::NombreServicesGardes() const
{
    return size_t(std::count_if(FLignes.begin(), FLignes.end(), [](const TLigneAlignementEdite& l) { return l.Garde; }));
}

void TEditionAlignement::Enlever(const std::vector<size_t>& lignes)
{
    // All rows are marked before the renumbering, whose sort would shift the remaining indices. A
    // removed row stays in FLignes so that Valider can release its service; indices out of range
    // are ignored.
    for (size_t i : lignes)
        if (i < FLignes.size())
            FLignes[i].Garde = false;
    NumeroterGroupes();
}

std::vector<uint32_t> TEditionAlignement::ProfesseursDeMatiere(uint32_t rangMatiere) const
{
    // A lookup that creates nothing: a rank without an entry gives an empty list, and the caller
    // receives a copy it may edit freely.
    const auto it = FProfesseurs.find(rangMatiere);
    return it == FProfesseurs.end() ? std::vector<uint32_t>() : it->second;
}

void TEditionAlignement::AffecterProfesseursMatiere(uint32_t rangMatiere, std::vector<uint32_t> positions)
{
    // Keeps the list sorted and without duplicates, as AjouterService does, but replaces the
    // subject's teachers instead of adding to them.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    FProfesseurs[rangMatiere] = std::move(positions);
}

// The service's own course: the edited copy for it, or its hours when there was none; one it still has stays.
void TEditionAlignement::DonnerCoursPropre(uint32_t service)
{
    // The pair (service, 0) designates the service's course outside any alignment.
    if (!ServicePrevisionnelExiste(service) || ChercherCoursPrevisionnel(service, 0))
        return;
    if (!FCours) {
        CreerCoursPrevisionnelDeService(service);
        return;
    }
    // The lines go to the current course, hence the copy only when the creation succeeded.
    if (CreerCoursPrevisionnel(NiveauDuService(service), service, 0))
        fali::CopierLignesCours(*FCours);
}

uint32_t TEditionAlignement::CreerAlignementDeDuree(uint8_t genre, bool coursDerive, bool nouvelleCouleur,
                                                    std::vector<uint32_t>* notes)
{
    // Creates the alignment for one kind of hours and attaches the kept services to it; returns
    // its number, or 0 when it could not be created. Services receiving these hours are added to
    // notes when it is given. A subject of 0 falls back on the placeholder subject.
    const uint32_t matiere = Matiere != 0 ? Matiere : MatiereSansNom();
    if (!CreerAlignementPrevisionnel(matiere, Couleur))
        return 0;
    const uint32_t alignement = NumeroAlignementPrevisionnelCourant();
    // Needs a non-empty list; Valider calls this with at least two kept rows, and the sort makes
    // the first row one of them.
    const TLigneAlignementEdite& premiere = FLignes.front();
    if (nouvelleCouleur) {
        const uint32_t couleur = CouleurAlignementLaMoinsUtilisee(NiveauDuService(premiere.Service));
        // The colour is written to the current record, so the new alignment is searched again
        // after the colour computation.
        if (cadre::Chercher(TableAlignementPrevisionnel, alignement))
            ModifierCouleurAlignementPrevisionnel(couleur);
    }
    uint32_t dernier = 0;
    for (const TLigneAlignementEdite& l : FLignes) {
        if (!l.Garde || !ServicePrevisionnelExiste(l.Service))
            continue;
        const uint32_t matiereService = LireServicePrevisionnel(l.Service).Matiere;
        // One subject entry serves all services of that subject in the alignment. The first such
        // service creates it together with its teachers; the following ones find it and go
        // straight to the attachment.
        if (!ChercherAlignementMatierePrevisionnel(matiereService, alignement)) {
            // A subject the alignments refuse (the placeholder) leaves its row out.
            if (!CreerAlignementMatierePrevisionnel(matiereService, alignement))
                continue;
            const uint32_t sujet = NumeroAlignementMatierePrevisionnelCourant();
            // The working copies hold teacher positions, turned here into teacher numbers; a
            // position that yields 0 is left out.
            for (uint32_t position : ProfesseursDeMatiere(l.RangMatiere))
                if (const uint32_t p = ProfesseurALaPositionAlignement(position); p != 0)
                    CreerRelationAlignementMatiere(p, sujet);
            // Makes the subject entry current again after the teacher links, so that its number
            // can be read the same way whether it was found or just created.
            ChercherAlignementMatierePrevisionnel(matiereService, alignement);
        }
        const uint32_t sujet = NumeroAlignementMatierePrevisionnelCourant();
        if (!cadre::Chercher(TableServicePrevisionnel, l.Service))
            continue;
        DetacherDureeDuService(genre);
        // Read after the detachment and not taken from the row: the service current at this point
        // is the one that is noted and attached.
        const uint32_t cible = NumeroServicePrevisionnelCourant();
        if (notes != nullptr)
            notes->push_back(cible);
        if (cadre::Chercher(TableServicePrevisionnel, cible))
            ModifierAlignementServicePrevisionnel(sujet);
        dernier = cible;
    }
    // With 3 hours of which 1 is split, the split alignment covers a part of the service, so its
    // course is derived from the last attached service. When the service has a single kind of
    // hours, the edited copy is used, or a derived course if there was none.
    if (coursDerive && dernier != 0) {
        CreerCoursPrevisionnelDeService(dernier, alignement);
    } else if (FCours) {
        if (CreerCoursPrevisionnel(NiveauDeLAlignement(alignement), 0, alignement))
            fali::CopierLignesCours(*FCours);
    } else if (dernier != 0) {
        CreerCoursPrevisionnelDeService(dernier, alignement);
    }
    return alignement;
}

void TEditionAlignement::Valider()
{
    XiPositionGuard garde(cadre::Handle(TableServicePrevisionnel));
    const size_t gardes = NombreServicesGardes();
    // The order matters from here on: own courses of the kept services go first, then the old
    // alignments, then services are released or attached anew. The lines to carry over are already
    // in FCours.
    for (const TLigneAlignementEdite& l : FLignes)
        if (l.Garde && ChercherCoursPrevisionnel(l.Service, 0))
            SupprimerCoursPrevisionnelCourant(true);
    for (uint32_t a : FAlignementsAnciens)
        if (AlignementPrevisionnelExiste(a))
            SupprimerAlignementPrevisionnel(a);
    FAlignementsAnciens.clear();
    // The services out of the alignment keep a course of their own, so that the course creation reaches them.
    const auto liberer = [this](const TLigneAlignementEdite& l) {
        // The link is cleared before the service gets its own course back. It also works for a
        // service that was in no alignment.
        if (cadre::Chercher(TableServicePrevisionnel, l.Service)) {
            ModifierAlignementServicePrevisionnel(0);
            DonnerCoursPropre(l.Service);
        }
    };
    // An alignment needs two services. With one or none kept, all rows are released, including the
    // kept one, whose own course was deleted above and is recreated here.
    if (gardes < 2) {
        for (const TLigneAlignementEdite& l : FLignes)
            liberer(l);
        MarquerBaseModifiee();
        return;
    }
    for (const TLigneAlignementEdite& l : FLignes)
        if (!l.Garde)
            liberer(l);
    // The first kept row decides for all services which kinds of hours get an alignment. It is
    // read before the passes below, since they detach hours from the services.
    const TServicePrevisionnel premier = LireServicePrevisionnel(FLignes.front().Service);
    const double total = premier.DureeClasse + premier.DureeDedoublee + premier.DureeReduite;
    std::vector<uint32_t> dedoubles;
    bool reduite = false;
    if (premier.DureeDedoublee > fali::Tolerance)
        CreerAlignementDeDuree(GenreDureePrevision::Dedoublee, total - premier.DureeDedoublee > fali::Tolerance, false,
                               &dedoubles);
    // With 2 class hours and 1 reduced hour, total is 3: a reduced alignment is made with a
    // derived course (3 - 1 = 2 left), then a class alignment, also derived (3 - 2 = 1 left). The
    // second takes the least used colour instead of the edited one because the first was created.
    if (premier.DureeReduite > fali::Tolerance)
        reduite = CreerAlignementDeDuree(GenreDureePrevision::Reduite, total - premier.DureeReduite > fali::Tolerance,
                                         false, nullptr) != 0;
    if (premier.DureeClasse > fali::Tolerance)
        CreerAlignementDeDuree(GenreDureePrevision::Classe, total - premier.DureeClasse > fali::Tolerance, reduite,
                               nullptr);
    // The split hours of services that carry other hours too end each alone in an alignment of its own.
    std::vector<uint32_t> alignements;
    // Several noted services can share an alignment, so its number is kept once, and all numbers
    // are gathered before the first alignment is dissolved.
    for (uint32_t service : dedoubles)
        if (const uint32_t a = AlignementDuServicePrevisionnel(service);
            a != 0 && std::find(alignements.begin(), alignements.end(), a) == alignements.end())
            alignements.push_back(a);
    for (uint32_t a : alignements)
        if (AlignementPrevisionnelExiste(a))
            DissoudreAlignementPrevisionnel(a);
    MarquerBaseModifiee();
}

// ---- The window -------------------------------------------------------------------------------------------

TFicheAlignement::TFicheAlignement(QWidget* owner) : TQxSkinFormArrondie(owner)
{
    setObjectName(QStringLiteral("FicheAlignement"));
    SetCaption(QStringLiteral("Alignement des classes"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    LabelCouleur = new QLabel(TexteTraduit("FicAlignementCouleur"), zone);
    PanelCouleur = ControleNomme<TQxSkinPanel>(zone, "PanelCouleur");
    SurDoubleClic(PanelCouleur, [this] { PanelCouleurDblClick(); });
    LabelMatiere = new QLabel(TexteTraduit("FicAlignementMatiereGenerique"), zone);
    PanelMatiere = ControleNomme<TQxSkinPanel>(zone, "PanelMatiere");
    PanelMatiere->SetAlignment(TAlignment::taLeftJustify);
    SurDoubleClic(PanelMatiere, [this] { PanelMatiereDblClick(); });

    ListeService = ListePrevision(zone, "ListeService",
                                  {.ColonnesFixes = 0, .LignesFixes = 1, .HauteurLigne = 19,
                                   .Options = AvecModification | AvecMultiSelec, .Barres = TScrollStyle::ssVertical});
    ListeService->SurRequeteSelection = [](QObject*, TListCoord) { return true; };
    // Columns count from 0 here, so 3 is the column named "4", the teachers; nothing is editable
    // in consultation mode.
    ListeService->SurRequeteModification = [](QObject*, TListCoord c) { return c.X == 3 && !ModeConsultation(); };
    ListeService->SurSelection = [this](QObject*) { ListeServiceSurSelection(); };
    ListeService->OnTopLeftChanged = [this](QObject*) { ListeService->Liste()->update(); };
    // The names "1" to "4" are the keys on which TexteCellule and DessinerCellule choose what to
    // show; renaming or reordering a column must be carried over there and to the modification
    // test above.
    static constexpr std::pair<const char*, std::pair<int32_t, const char*>> colonnes[] = {
        {"1", {120, "FicAlignementMatiere"}},
        {"2", {80, "FicAlignementClasse"}},
        {"3", {80, "FicAlignementDuree"}},
        {"4", {160, "FicAlignementProfesseurs"}}};
    for (const auto& [nom, reste] : colonnes) {
        // Owned strings, captured by value below, because the callbacks outlive this loop.
        const std::string colonne = nom;
        const std::string cle = reste.second;
        ListeService->AjouterColonne(
            colonne, reste.first,
            [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
                DessinerTitreGrasPrevision(liste, rect, cle.c_str(), DT_CENTER | DT_SINGLELINE, false);
            },
            nullptr,
            [this, colonne](TVokStringList*, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
                DessinerCellule(colonne, ligne, rect, etat);
            },
            colonne == "4" ? TRoutineSaisieColonne([this](TVokStringList* liste, int32_t, int32_t ligne,
                                                          TypeToucheDeValidation&, bool& continuer) {
                // The entry in the cell is not continued: the teachers are chosen in the selection
                // window instead. Header rows are subtracted, so grid row 1 becomes data row 0.
                continuer = false;
                if (ligne >= liste->FixedRows())
                    ChoisirProfesseursLigne(size_t(ligne - liste->FixedRows()));
            })
                           : TRoutineSaisieColonne(),
            "");
    }

    BtnEnlever = BoutonPrevision(zone, "BtnEnlever", QStringLiteral("Enlever de l'alignement"),
                                 [this] { BtnEnleverClick(); });
    BtnEnlever->setEnabled(false);
    BtnAnnuler = BoutonPrevision(zone, "BtnAnnuler", QStringLiteral("Annuler"), TBoutonDialogue::Annuler);
    BtnValider = BoutonPrevision(zone, "BtnValider", QStringLiteral("Valider"), TBoutonDialogue::OK);
}

std::string TFicheAlignement::TexteMatiere() const
{
    const uint32_t m = FEdition.Matiere;
    // No subject and the placeholder subject read the same to the user.
    if (m == 0 || m == MatiereSansNom())
        return "    " + TraduireCle("FicAlignementMatiereNonDesignee");
    return "    " + LibelleMatiere(m);
}

std::string TFicheAlignement::TexteCellule(const std::string& colonne, size_t ligne) const
{
    const auto& lignes = FEdition.Lignes();
    if (ligne >= lignes.size())
        return {};
    const TLigneAlignementEdite& l = lignes[ligne];
    if (colonne == "1")
        return LibelleMatiere(l.Matiere);
    if (colonne == "2")
        return NomClasse(l.Classe);
    if (colonne == "3")
        return TOutilDuree::DureeEnChaine(TypeDuree{l.Duree});
    if (colonne == "4") {
        // Names are joined with commas, and positions without a teacher are skipped; if nothing
        // remains, the cell says that no teacher is designated.
        std::string texte;
        for (uint32_t position : FEdition.ProfesseursDeMatiere(l.RangMatiere))
            if (const uint32_t p = ProfesseurALaPositionAlignement(position); p != 0)
                texte += (texte.empty() ? "" : ", ") + NomCompletProfesseur(p, 3);
        return texte.empty() ? TraduireCle("WinProfesseur/NomProfNonDesigné") : texte;
    }
    return {};
}

void TFicheAlignement::DessinerCellule(const std::string& colonne, int32_t ligne, QRect& rect, uint8_t etat)
{
    TVokStringList* liste = ListeService->Liste();
    QPainter* p = liste->Canvas();
    const int32_t donnee = ligne - liste->FixedRows();
    const auto& lignes = FEdition.Lignes();
    // Headers give a negative index and are left alone, as are rows beyond the data.
    if (p == nullptr || donnee < 0 || size_t(donnee) >= lignes.size())
        return;
    const TLigneAlignementEdite& l = lignes[size_t(donnee)];
    p->save();
    // The class is the one column that differs from row to row within a group, so it is written on
    // each row and alone shows the selection.
    if (colonne == "2") {
        const bool choisie = (etat & gdSelected) != 0;
        p->fillRect(rect, choisie ? QColor(0, 120, 215) : QColor(Qt::white));
        p->setPen(choisie ? QColor(Qt::white) : QColor(Qt::black));
        EcrireTexteCellule(*p, rect, 3, 2, QString::fromStdString(TexteCellule(colonne, size_t(donnee))),
                           DT_LEFT | DT_SINGLELINE);
        p->restore();
        return;
    }
    // A subject group shares its subject, duration and teachers: written once, on its first row, so that no
    // row line crosses them.
    const bool professeurs = colonne == "4";
    p->fillRect(rect, QColor(Qt::white));
    p->setPen(professeurs ? QColor(Qt::red) : QColor(Qt::black));
    // For a subject with three classes, the first row carries the text and the other two are just
    // filled white. This relies on the numbering done by NumeroterGroupes.
    if (l.RangDansGroupe == 1)
        EcrireTexteCellule(*p, rect, 2, 0, QString::fromStdString(TexteCellule(colonne, size_t(donnee))),
                           uint16_t((colonne == "1" ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE |
                                    DT_END_ELLIPSIS));
    p->restore();
}

void TFicheAlignement::Rafraichir()
{
    const QColor couleur = FEdition.Couleur == CouleurAlignementAucune ? QColor(Qt::white)
                                                                        : QCouleur(TColor(FEdition.Couleur));
    QPalette palette = PanelCouleur->palette();
    palette.setColor(QPalette::Window, couleur);
    PanelCouleur->setPalette(palette);
    PanelCouleur->SetColor(TColor(FEdition.Couleur == CouleurAlignementAucune ? clWhite : TColor(FEdition.Couleur)));
    PanelMatiere->SetCaption(QString::fromStdString(TexteMatiere()));
    // Removed services are left out simply by the count, since they are sorted after the kept
    // ones.
    ListeService->InitialiserLignes(int32_t(FEdition.NombreServicesGardes()), 2, 0);
    // The stored indices may point to other rows after a renumbering, so the choice is dropped and
    // the button disabled with it.
    FLignesChoisies.clear();
    BtnEnlever->setEnabled(false);
    Disposer();
    ListeService->Liste()->Invalidate();
    PanelCouleur->update();
    PanelMatiere->update();
}

void TFicheAlignement::Disposer()
{
    const int32_t largeur = std::max(420, ListeService->LargeurNecessaire() + TQxSkinListe::LargeurAscenseur() + 4);
    LabelCouleur->adjustSize();
    LabelMatiere->adjustSize();
    // Both fields start after the wider label: label widths of 50 and 120 give 10 + 120 + 6 = 136.
    // The labels must have been resized to their text first.
    const int32_t gaucheChamp = 10 + std::max(LabelCouleur->width(), LabelMatiere->width()) + 6;
    LabelCouleur->move(10, 13);
    PanelCouleur->setGeometry(gaucheChamp, 10, 60, 21);
    LabelMatiere->move(10, 40);
    PanelMatiere->setGeometry(gaucheChamp, 37, largeur - gaucheChamp - 10, 21);
    // Three services give a list of (3 + 1) * 20 + 4 = 84, the extra row being the header; the
    // buttons then sit at 68 + 84 + 10 = 162 and the client height is 197. Above 20 services the
    // list stops growing and scrolls.
    const int32_t lignes = std::clamp(int32_t(FEdition.NombreServicesGardes()), 1, 20);
    const int32_t hauteurListe = (lignes + 1) * 20 + 4;
    ListeService->setGeometry(10, 68, largeur - 20, hauteurListe);
    const int32_t haut = 68 + hauteurListe + 10;
    PlacerBoutonsADroite(largeur, haut, 25, {{BtnValider, 90}, {BtnAnnuler, 90}, {BtnEnlever, 170}});
    SetClientWidth(largeur);
    SetClientHeight(haut + 25 + 10);
}

void TFicheAlignement::ListeServiceSurSelection()
{
    FLignesChoisies.clear();
    // Selected rows are asked for from 1, and row numbers count the header as 0, so row 1 is
    // stored as index 0 and the header is passed over.
    for (int32_t i = 1; i <= ListeService->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = ListeService->LigneSelectionnee(i);
        if (ligne >= 1)
            FLignesChoisies.push_back(size_t(ligne - 1));
    }
    // Removal is offered for exactly one row, so selecting a larger subject group for its teachers
    // does not enable it.
    BtnEnlever->setEnabled(FLignesChoisies.size() == 1 && !ModeConsultation());
}

void TFicheAlignement::BtnEnleverClick()
{
    if (FLignesChoisies.empty())
        return;
    // Comes before the selection is emptied and the window refreshed, because both the selection
    // handler and Rafraichir clear FLignesChoisies.
    FEdition.Enlever(FLignesChoisies);
    ListeService->ViderSelection();
    Rafraichir();
}

void TFicheAlignement::ChoisirProfesseursLigne(size_t ligne)
{
    const auto& lignes = FEdition.Lignes();
    if (ligne >= lignes.size() || ModeConsultation())
        return;
    BtnEnlever->setEnabled(false);
    const TLigneAlignementEdite l = lignes[ligne];
    ListeService->ViderSelection();
    // The whole subject group is selected to show what the choice will apply to; data index i is
    // list row i + 1.
    for (size_t i = 0; i < lignes.size(); ++i)
        if (lignes[i].Garde && lignes[i].RangMatiere == l.RangMatiere)
            ListeService->SelectionnerLigne(uint32_t(i + 1));
    // A copy is handed to the choice, so cancelling leaves the subject's teachers as they were.
    std::vector<uint32_t> positions = FEdition.ProfesseursDeMatiere(l.RangMatiere);
    if (!ChoisirProfesseurs(positions, TraduireCle("FicAlignementProfesseurs"), TraduireCle("FicAlignementAnnuler")))
        return;
    // Only the copies change: the base is marked once the window is validated.
    FEdition.AffecterProfesseursMatiere(l.RangMatiere, std::move(positions));
    // A repaint is enough: neither the rows nor their order depend on the teachers.
    ListeService->Liste()->Invalidate();
}

void TFicheAlignement::PanelCouleurDblClick()
{
    if (ModeConsultation())
        return;
    TQxbsSkinColorDialog dialogue;
    // Having no colour is presented as white, as on the panel.
    dialogue.Color = TColor(FEdition.Couleur == CouleurAlignementAucune ? clWhite : TColor(FEdition.Couleur));
    if (!dialogue.Executer(nullptr))
        return;
    FEdition.Couleur = uint32_t(dialogue.Color);
    Rafraichir();
}

void TFicheAlignement::PanelMatiereDblClick()
{
    if (ModeConsultation())
        return;
    std::vector<uint32_t> matieres;
    std::vector<std::string> libelles;
    const uint32_t sansNom = MatiereSansNom();
    // The two vectors are filled in step, so an index in the displayed labels is also the index of
    // the subject number. The placeholder subject is not offered.
    cadre::Parcourir(TableMatiere, fali::IndexNom, [&] {
        const uint32_t m = XiNumeroCourant(cadre::Handle(TableMatiere));
        if (m != sansNom) {
            matieres.push_back(m);
            libelles.push_back(LibelleMatiere(m));
        }
        return false;
    });
    // Stays at -1, with nothing preselected, when the alignment has no subject or the placeholder.
    int32_t preselection = -1;
    for (size_t i = 0; i < matieres.size(); ++i)
        if (matieres[i] == FEdition.Matiere)
            preselection = int32_t(i);
    int32_t choisie = -1;
    // Any result other than 1, or an index outside the list, leaves the subject unchanged.
    if (ChoisirTexteDansLaSelection(TraduireCle("FicAlignementMatiereGenerique"), {}, libelles, choisie,
                                    preselection) != 1 ||
        choisie < 0 || size_t(choisie) >= matieres.size())
        return;
    FEdition.Matiere = matieres[size_t(choisie)];
    Rafraichir();
}

bool OuvrirAlignement(uint32_t alignement, const std::vector<uint32_t>& services, uint32_t couleur)
{
    if (services.empty())
        return false;
    TFicheAlignement fiche;
    // The copies must be loaded before Rafraichir, which sizes the list and the window from them.
    fiche.Edition().Preparer(alignement, services, couleur);
    fiche.Rafraichir();
    // Cancelling, or validating in consultation mode, writes nothing: the edits disappear with the
    // local window. True therefore means that Valider has run.
    if (fiche.AfficherModal() != ResultatMessage::OK || ModeConsultation())
        return false;
    fiche.Edition().Valider();
    return true;
}
