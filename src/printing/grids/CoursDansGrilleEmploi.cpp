/*
 * Chooses the courses that go into the cells of a printed weekly timetable and supplies their
 * text, colours and corner labels. Remplir walks the courses of each resource of the grid, and
 * AjouterCours filters them and turns each one kept into a piece clipped to the printed days and
 * places. Textes, Couleurs and DessinerComplements then work on the current course, so a course
 * must be current before they give anything specific to it. ListesRessourcesAffichees decides
 * which resources a cell names, for Textes and GroupesAffiches alike. The grid's kind, its
 * resource and its weeks steer nearly every choice. The free functions at the top hold the
 * formatting and clipping rules that need no grid object.
 */
#include "printing/grids/CoursDansGrilleEmploi.h"

#include "absences/WinRelationCoursSubstitut.h"
#include "controls/gfx/Couleurs.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "forecast/tables/WinPonderation.h"
#include "framework/time/MethodesChaine.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/Periodes.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/LectureCours.h"
#include "model/courses/LibellesCours.h"
#include "model/records/Calendriers.h"
#include "model/records/Classes.h"
#include "model/records/Cours.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/JoursOuvres.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/RelationsPartiesDeClasse.h"
#include "model/records/Salles.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "printing/ImpressionOptions.h"
#include "printing/WinImpressionCommunVOK.h"
#include "printing/grids/WinOptionsImpressionEmploi.h"
#include "settings/Horaires.h"
#include "settings/InfosBase.h"
#include "settings/PreferencesUtilisateur.h"
#include "settings/Sites.h"

#include <QtCore/QString>
#include <QtGui/QPainter>

#include <algorithm>

namespace cours_emploi {

std::string Rogne(std::string texte)
{
    TMethodesChaine::SupprimerBlancs(texte);
    return texte;
}

// The pieces that are not empty, a blank between each.
std::string Joindre(std::initializer_list<std::string> morceaux)
{
    std::string texte;
    for (const std::string& m : morceaux) {
        if (m.empty())
            continue;
        if (!texte.empty())
            texte += ' ';
        texte += m;
    }
    return texte;
}

} // namespace cours_emploi

void TCoordsUtilesEmploi::ListerTranches(const TOptionsImprimableGrille& options, TypeArrayTranchesImp& tranches)
{
    ListerJours(options, tranches);
}

// Gives the time text for the start or end of a place, reduced to its rank in the day. Forcing
// skips both the visibility test and the removal of repeated ends. With no places in the day the
// result is empty, which also keeps the modulo from dividing by zero.
std::string TCoordsUtilesEmploi::LibelleHoraire(int32_t genre, uint32_t place, bool forcer)
{
    const int32_t n = InfosBase().NombrePlacesParJour;
    if (n <= 0)
        return {};
    const int32_t p = static_cast<int32_t>(place % static_cast<uint32_t>(n));
    std::string texte;
    if (forcer || IndicateurHoraire(genre, p, IndicateurVisibleImpression))
        texte = TexteHoraire(genre, p);
    // The end of a place is not repeated where the next one starts.
    if (!forcer && genre == GenreHoraireFin && !texte.empty() && p + 1 < n &&
        TexteHoraire(GenreHoraireDebut, p + 1) == texte)
        texte.clear();
    // The leading zero goes only after the comparison above, which needs both texts in the same
    // raw form. A text starting with 08 is printed starting with 8.
    if (!texte.empty() && texte[0] == '0')
        texte.erase(0, 1);
    return texte;
}

std::string TCoordsUtilesEmploi::LibelleTranche(TypeTrancheImp tranche, bool formeLongue)
{
    // The rank of an open day; none past the last.
    const int32_t jour = tranche >= 0 ? JourOuvreDeRang(-1, tranche) : -1;
    // The day must lie between 0 and 6 before it indexes the table of open days. The rank is then
    // converted back and must give the same slice, so a slice that matches no open day gets an
    // empty label instead of another day's name.
    const bool ouvert = jour >= 0 && jour < 7 && JoursOuvresDeBase(-1)[static_cast<size_t>(jour)] != 0 &&
                        RangJourOuvre(-1, jour) == tranche;
    return ouvert ? NomJourDeRang(jour, formeLongue) : std::string();
}

std::string TCoordsUtilesEmploi::LibelleHeurePleine(int32_t numero)
{
    const TableauSequences* sequences = InfosBase().Sequences.get();
    if (sequences == nullptr || numero < 0 || static_cast<size_t>(numero) >= sequences->size())
        return {};
    const TypeSequence& s = (*sequences)[static_cast<size_t>(numero)];
    return s.VisibleImpression ? s.Libelle : std::string();
}

// The label is added when asked for, and also when the code is empty or was not asked for, so a
// subject with only a label is still named. With both flags, code MA and label Maths give "MA
// Maths".
std::string TexteMatiereEmploi(const std::string& code, const std::string& libelle, TRenduCoursVOK::TypeRenduMatiere rendu)
{
    std::string texte = (rendu & BitImp(TRenduCoursVOK::impAffCode)) != 0 ? cours_emploi::Rogne(code) : std::string();
    if ((rendu & BitImp(TRenduCoursVOK::impAffLibelle)) != 0 || texte.empty())
        texte = cours_emploi::Rogne(texte + " " + libelle);
    return texte;
}

std::string TexteProfesseurEmploi(uint32_t professeur, TRenduCoursVOK::TypeRenduProf rendu)
{
    using R = TRenduCoursVOK;
    const std::string nom = cours_emploi::Rogne(NomProfesseur(professeur));
    // The short form wins over the title and first name flags. A teacher without a code falls back
    // to the surname, so the text does not become empty for want of a code.
    if ((rendu & BitImp(R::impAffProfAbrev)) != 0) {
        const std::string code = cours_emploi::Rogne(CodeProfesseur(professeur));
        return code.empty() ? nom : code;
    }
    // The surname is always written.
    const std::string civilite =
        (rendu & BitImp(R::impAffProfCivilite)) != 0 ? cours_emploi::Rogne(LibelleCiviliteProfesseur(professeur)) : "";
    std::string prenom;
    if ((rendu & BitImp(R::impAffProfPrenom)) != 0) {
        prenom = cours_emploi::Rogne(PrenomProfesseur(professeur));
        // The initial flag counts only together with the first name flag. Going through QString
        // takes a whole character and not one byte of UTF-8, so "émile" gives "É.".
        if ((rendu & BitImp(R::impAffProfQueInitiale)) != 0 && !prenom.empty())
            prenom = QString::fromStdString(prenom).left(1).toUpper().toStdString() + ".";
    }
    return cours_emploi::Joindre({civilite, nom, prenom});
}

// The full name follows the user's preference: 1 asks NomPartie for form 3 and 2 asks for form 2.
// Any other preference, or a short name request, ends in form 0 between angle brackets.
std::string TextePartieEmploi(uint32_t partie, bool nomComplet)
{
    if (nomComplet) {
        switch (PreferencesUtilisateur().AffichageNomParties) {
        case 1:
            return NomPartie(partie, 3);
        case 2:
            return NomPartie(partie, 2);
        default:
            break;
        }
    }
    return "<" + NomPartie(partie, 0) + ">";
}

// Clips a course to the printed window, whose last day and last place are included, and returns
// false without touching the outputs when nothing remains. With 10 places a day and a window of
// places 4 to 5, a course at place 23 lasting 4 falls on day 2 at place 3; its length is cut to 3
// by the end, then to 2 by the start, giving place 4 for 2.
bool PieceDeCoursEmploi(uint32_t place, uint32_t longueur, uint32_t placesParJour, const TRenduGrille& rendu,
                        TypeTrancheImp& jour, uint32_t& debut, uint32_t& duree)
{
    if (placesParJour == 0 || longueur == 0)
        return false;
    // The sums are done in 64 bits so that start plus length cannot wrap round. The part of a
    // course that runs beyond the window's last place is cut, not carried to the next day.
    const uint64_t creneau = place % placesParJour;
    const uint64_t j = place / placesParJour;
    if (creneau + longueur <= rendu.HeureDebut || creneau > rendu.HeureFin || j < rendu.JourDebut || j > rendu.JourFin)
        return false;
    uint64_t d = std::min<uint64_t>(longueur, uint64_t(rendu.HeureFin) + 1 - creneau);
    uint64_t premier = creneau;
    if (creneau < rendu.HeureDebut) {
        // The test above has made sure that the course reaches past HeureDebut, so at least one
        // place is left after this subtraction.
        d -= rendu.HeureDebut - creneau;
        premier = rendu.HeureDebut;
    }
    jour = static_cast<TypeTrancheImp>(j);
    debut = static_cast<uint32_t>(premier);
    duree = static_cast<uint32_t>(d);
    return true;
}

// Gives 0 for the full cell, 1 for the week A half and 2 for the week B half. In a grid of a
// single week two alternating courses do not meet, so each takes the full cell.
int32_t MoitieDeCoursEmploi(uint8_t periode, const TypeDomaineHebdomadaire& semainesGrille)
{
    if (TMethodesDomaine::NombreDeSemaines(semainesGrille) == 1)
        return 0;
    return periode == PeriodeCours::SemaineA ? 1 : periode == PeriodeCours::SemaineB ? 2 : 0;
}

// Code X with 18 weeks out of 36 gives "X (18/36)".
std::string TexteAlternanceEmploi(const std::string& code, int32_t numerateur, int32_t semainesAnnee)
{
    return code + " (" + std::to_string(numerateur) + "/" + std::to_string(semainesAnnee) + ")";
}

// ---- The cells of a weekly timetable ----

const TOptionsImprimableEmploi* OptionsEmploiDeGrille(const TOptionsImprimableGrille& options)
{
    // Null when the options belong to another kind of grid, so callers must test the result before
    // reading it.
    return dynamic_cast<const TOptionsImprimableEmploi*>(&options);
}

namespace cours_emploi {

// The program's rendering of a course, or the default one for another grid's options.
const TRenduCoursVOK& RenduDe(const TOptionsImprimableGrille& options)
{
    if (const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options))
        return vok->RenduCoursVOK();
    // The default is static because a reference to it is returned and must outlive the call.
    static const TRenduCoursVOK defaut;
    return defaut;
}

TypeCouleurCoursImp CouleurCoursDe(const TOptionsImprimableGrille& options)
{
    const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options);
    return vok ? vok->CouleurCours : impCouleurFondMatiere;
}

uint8_t FiltreCoursDe(const TOptionsImprimableGrille& options)
{
    const auto* vok = dynamic_cast<const TOptionsImprimableGrilleVOK*>(&options);
    // Without these options no filter bit is set, so AjouterCours does not apply the filter on the
    // relation's weeks.
    return vok ? vok->FiltreCours : 0;
}

void* HandleCours() { return cadre::Handle(TableCours); }

// The numbers are those of the resource kinds, which also index the first five lists of
// ListesRessourcesAffichees. Sites, kept in list 5, have no table here, and a kind without a table
// gives null.
void* HandleDeGenre(uint8_t genre)
{
    switch (genre) {
    case 0:
        return cadre::Handle(TableProfesseur);
    case 1:
        return cadre::Handle(groupes::TableGroupe);
    case 2:
        return cadre::Handle(TableClasse);
    case 3:
        return cadre::Handle(TablePartieDeClasse);
    case 4:
        return cadre::Handle(TableSalle);
    default:
        return nullptr;
    }
}

// Sorted by the records' rank in their table's third index, without repeats.
void RangerParIndex(std::vector<uint32_t>& liste, uint8_t genre)
{
    void* h = HandleDeGenre(genre);
    std::vector<std::pair<uint32_t, uint32_t>> rangs;
    rangs.reserve(liste.size());
    // The rank comes first in the pair and so decides the order, with the record number settling
    // ties. Without a table the record number serves as the rank. The same record listed twice
    // gives two equal pairs, which end up side by side and are reduced to one by unique.
    for (uint32_t r : liste)
        rangs.emplace_back(h != nullptr ? XiPositionDeArticle(h, r, 3) : r, r);
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    liste.clear();
    for (const auto& [rang, r] : rangs)
        liste.push_back(r);
}

template <class T> bool Contient(const std::vector<T>& v, T x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool EstGrilleDeClasse(uint8_t genre) { return genre == ClasseImp || genre == PartieImp; }

} // namespace cours_emploi

TCoursDansGrilleEmploi::TCoursDansGrilleEmploi(uint32_t ressource, uint32_t periode,
                                               const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                                               const TTableRessources& ressources)
    : Ressource(ressource), Genre(genre), Semaines(semaines), Periode(periode),
      FRessources(std::make_unique<TTableRessources>(16))
{
    // The grid fills a table of its own from the one received. The coordinates are built from the
    // Semaines member, already set by the initialiser list, and their ownership passes to
    // FixerCoordonnees.
    FRessources->AjouterTable(ressources);
    FixerCoordonnees(std::make_unique<TCoordsUtilesEmploi>(Semaines));
}

TCoursDansGrilleEmploi::~TCoursDansGrilleEmploi() = default;

std::unique_ptr<TCoordsUtilesGrille> TCoursDansGrilleEmploi::CreerCoordonnees()
{
    return std::make_unique<TCoordsUtilesEmploi>(Semaines);
}

// PremierSeulement must be set before the walk, because AjouterCours returns it to say whether to
// stop. The stop ends the walk of the resource in hand; this loop still goes on to the next one.
void TCoursDansGrilleEmploi::Remplir(const TOptionsImprimableGrille& options, bool premierSeulement)
{
    PremierSeulement = premierSeulement;
    for (uint32_t i = 0; i < FRessources->Nombre(); ++i) {
        const uint32_t r = FRessources->Ressource(i);
        const uint8_t g = FRessources->Genre(i);
        AjouterCoursDeRessource(options, g, r, uint8_t(1u << StatutCours::Enseignement));
    }
}

void TCoursDansGrilleEmploi::AjouterCoursDeRessource(const TOptionsImprimableGrille& options, uint8_t genre,
                                                     uint32_t ressource, uint8_t statuts)
{
    struct TCoursVu {
        uint32_t Cours;
        TCours Article;
        TypeDomaineHebdomadaire SemainesRelation;
    };
    // Copied first, then added: adding a course reads other records, which a walk in place forbids.
    std::vector<TCoursVu> vus;
    // The record and the relation's weeks are copied out through the pointers while the walk
    // stands on them, since the second loop runs after it has ended.
    ParcourirCoursDeRessourceEnPlace(genre, ressource, statuts, Semaines, {}, [&](const TCoursEnPlace& v) {
        vus.push_back({v.Cours, *v.C, v.R->DomaineRelation});
        return 0;
    });
    for (const TCoursVu& v : vus)
        if (AjouterCours(options, v.Cours, v.Article, v.SemainesRelation, ressource, genre))
            return;
}

// Same clipping as PieceDeCoursEmploi, but for a piece whose day is already known, so days are not
// tested. With a window of places 4 to 9, a piece at 2 lasting 5 loses two places and becomes 4
// for 3.
bool TCoursDansGrilleEmploi::AjouterPieceClippee(const TOptionsImprimableGrille& options, uint32_t cours,
                                                 TypeTrancheImp tranche, uint32_t debut, uint32_t duree, int32_t moitie,
                                                 uint32_t premiereSemaine, uint32_t lien)
{
    const TRenduGrille& rendu = options.RenduGrille;
    // The start is capped at one past the last place before it is subtracted, otherwise a piece
    // starting beyond the window would wrap round to a huge length. With a last place of 9 and a
    // start of 12, this gives 10 - 10 = 0 and nothing is added.
    uint64_t d = std::min<uint64_t>(duree, uint64_t(rendu.HeureFin) + 1 - std::min<uint64_t>(debut, uint64_t(rendu.HeureFin) + 1));
    uint64_t premier = debut;
    if (debut < rendu.HeureDebut) {
        d -= std::min<uint64_t>(d, rendu.HeureDebut - debut);
        premier = rendu.HeureDebut;
    }
    if (d > 0)
        AjouterPiece(cours, tranche, static_cast<uint32_t>(premier), static_cast<uint32_t>(d), moitie, premiereSemaine,
                     lien);
    return PremierSeulement;
}

// Passes the course through a series of refusals, then adds the one piece that is left. False
// means that the walk goes on; after an addition the result is PremierSeulement, which makes
// AjouterCoursDeRessource stop when one course is enough.
bool TCoursDansGrilleEmploi::AjouterCours(const TOptionsImprimableGrille& options, uint32_t cours, const TCours& c,
                                          const TypeDomaineHebdomadaire& semainesRelation, uint32_t, uint8_t)
{
    using namespace cours_emploi;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    const TOptionsImprimableEmploi* emploi = OptionsEmploiDeGrille(options);
    const TypeGrilleImprimer grilles = emploi ? emploi->GrilleAImprimer : impUneGrillePourDomaine;

    const uint8_t etat = EtatCoursDe(cours);
    // This comes before PlaceCours is used, since a course that failed or is not placed has no
    // place to be drawn at.
    if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
        return false;
    // Class and part grids may show a parent course in place of its children, and
    // CoursComplexeAffichable settles which. In the other grids the parent is dropped and the
    // children stand for themselves.
    if (EstGrilleDeClasse(Genre) ? !CoursComplexeAffichable(cours, false) : c.Parente == ParenteCours::Pere)
        return false;
    // A course without calendar follows every period.
    if (Semaines != toutes && (c.Calendrier == 0 ? Periode == 0 : !PeriodeDansCalendrier(Periode, c.Calendrier)))
        return false;
    // When the resource has a calendar the match is strict: a course without a calendar is refused
    // too, even if it passed the period test above.
    const uint32_t calendrier = CalendrierDeRessourceImp(Ressource, Genre);
    if (calendrier != 0 && c.Calendrier != calendrier)
        return false;
    // With the filter on, the resource must be tied to the course for the whole year or for
    // exactly the weeks of the grid. A relation that merely overlaps them is refused.
    if (grilles == impUneGrillePourDomaine && (FiltreCoursDe(options) & BitImp(impQueCoursDuDomaine)) != 0 &&
        semainesRelation != toutes && semainesRelation != Semaines)
        return false;
    // In a grid for one period the relation must cover all the grid's weeks. For a grid of weeks 1
    // to 10, a relation on weeks 1 to 8 leaves 9 and 10 in the difference and the course is
    // dropped.
    if (grilles == impUneGrilleParPeriode && semainesRelation != toutes && !(Semaines - semainesRelation).EstVide())
        return false;
    // A negative count is raised to 0 before the conversion, which would otherwise make it a huge
    // number. PieceDeCoursEmploi then refuses the 0.
    const uint32_t n = static_cast<uint32_t>(std::max(InfosBase().NombrePlacesParJour, 0));
    TypeTrancheImp jour = 0;
    uint32_t debut = 0, duree = 0;
    if (!PieceDeCoursEmploi(PlaceCours(cours), c.Duree, n, options.RenduGrille, jour, debut, duree))
        return false;
    if ((Semaines & c.DomaineCours).EstVide())
        return false;
    // A public holiday empties its column only in a grid of one week. Over several weeks the same
    // weekday may still be worked in the others.
    if (TMethodesDomaine::NombreDeSemaines(Semaines) == 1 && EstJourFerieDansSemaines(jour, Semaines))
        return false;
    const uint32_t premiere =
        NombreCalendriers() > 0 ? static_cast<uint32_t>(TMethodesDomaine::PremiereSemaine(c.DomainePotentiel)) : 0;
    AjouterPiece(cours, jour, debut, duree, MoitieDeCoursEmploi(c.Periode, Semaines), premiere, 0);
    return PremierSeulement;
}

// Decides between a parent and its children so that a class grid does not show both. Bit 0 of the
// parent's Impression makes the parent stand for its children. With avecSubstitution, a substitute
// cancelled or replaced in the grid's weeks reverses this: the parent gives way and the children
// appear one by one. AjouterCours asks without substitution.
bool TCoursDansGrilleEmploi::CoursComplexeAffichable(uint32_t cours, bool avecSubstitution) const
{
    using namespace cours_emploi;
    // A substitute of the course is cancelled or replaced in the grid's weeks.
    const auto substitutTouche = [&](uint32_t pere) {
        // The hook may be unset, and then no substitute counts as touched.
        const auto& annule = CrochetsDesSemainesCours().CoursAnnuleOuRemplaceDansSemaines;
        if (!annule)
            return false;
        // The substitutes are gathered first and the hook is called only after the inner block has
        // closed, when both the walk and its position guard are over.
        std::vector<uint32_t> substituts;
        {
            XiPositionGuard garde(HandleCours());
            ParcourirSubstitutsDuCours(
                pere,
                [&] {
                    if (const TRelationCoursSubstitut* r = RelationCoursSubstitutCourante())
                        substituts.push_back(r->NumeroCoursSubstitut);
                    return false;
                },
                Semaines);
        }
        return std::any_of(substituts.begin(), substituts.end(),
                           [&](uint32_t s) { return annule(s, Semaines); });
    };
    TCours c{};
    if (!LireCours(cours, c))
        return false;
    if (c.Parente != ParenteCours::Pere) {
        // A course recorded as its own parent is treated as standing alone, hence the comparison
        // of CoursPere with cours.
        if (c.Parente == ParenteCours::Fils && EstGrilleDeClasse(Genre) && c.CoursPere != cours &&
            (ImpressionCours(c.CoursPere) & 1) != 0)
            return avecSubstitution && substitutTouche(c.CoursPere);
        return true;
    }
    if ((c.Impression & 1) == 0)
        return false;
    if (avecSubstitution && substitutTouche(cours))
        return false;
    if (FRessources->Nombre() == 0)
        return false;
    // The parent needs at least one child that concerns the grid's first resource in these weeks;
    // otherwise its cell would have nothing to list.
    return NombreCoursFilsAvecRessource(cours, c, FRessources->Genre(0), FRessources->Ressource(0), Semaines) > 0;
}

uint32_t TCoursDansGrilleEmploi::MatiereAffichee(uint32_t cours) const
{
    uint32_t matiere = MatiereCours(cours);
    if (Genre == ProfesseurImp) {
        // The teacher's relation read by copy: the relation table stays as it stands.
        TRelationCoursRessource r{};
        // On a teacher's grid, the subject carried by that teacher's own relation replaces the
        // course's subject, unless it is zero or the nameless one. Couleurs and Textes both come
        // through here, so the colour matches the subject written.
        if (RelationDansSemaines(RessProfesseur, Ressource, cours, Semaines, r) != 0) {
            const uint32_t propre = MatiereDeRelation(r);
            if (propre != 0 && propre != MatiereSansNom())
                matiere = propre;
        }
    }
    return matiere;
}

uint32_t TCoursDansGrilleEmploi::SiteDuCours(uint32_t cours) const
{
    TCours c{};
    if (!LireCours(cours, c))
        return 0;
    // The course's own site takes precedence. Failing that, the first of its rooms that has a site
    // decides, and 0 means that none was found.
    if (c.Site != 0)
        return c.Site;
    std::vector<uint32_t> salles;
    ParcourirRessourcesDeGenreDuCours(
        cours, RessSalle,
        [&](const TVisiteRessource& v) {
            salles.push_back(v.Ressource);
            return 0;
        },
        c.DomaineCours, false, false, nullptr);
    for (uint32_t s : salles)
        if (const uint32_t site = SiteDeSalle(s); site != 0)
            return site;
    return 0;
}

// Turns one colour into a background and text pair according to the print mode. When avecCouleur
// is false, white takes the place of the given colour, while the plain background mode ignores
// both and takes its colour from the options.
void TCoursDansGrilleEmploi::CouleursSelonMode(const TOptionsImprimableGrille& options, TColor couleur,
                                               bool avecCouleur, TColor& fond, TColor& texte) const
{
    constexpr TColor blanc = 0xFFFFFF, noir = 0;
    const TColor c = avecCouleur ? couleur : blanc;
    switch (cours_emploi::CouleurCoursDe(options)) {
    case impCouleurFondMatiere:
    case impCouleurFondSite:
        fond = c;
        texte = CouleurTexteContrastee(fond);
        break;
    case impCouleurTexteMatiere:
        texte = c;
        fond = blanc;
        break;
    case impCouleurTexteSite:
        // A course without a site arrives here as white, which could not be read on the white
        // background, so it is written in black.
        texte = c == blanc ? noir : c;
        fond = blanc;
        break;
    case impCouleurFondUni:
        fond = options.RenduGrille.CouleurCoursUni;
        texte = CouleurTexteContrastee(fond);
        break;
    default:
        fond = blanc;
        texte = noir;
        break;
    }
}

void TCoursDansGrilleEmploi::Couleurs(const TOptionsImprimableGrille& options, TColor& fond, TColor& texte)
{
    const uint32_t cours = CoursCourant();
    const TypeCouleurCoursImp mode = cours_emploi::CouleurCoursDe(options);
    TColor couleur = 0xFFFFFF;
    // Without a current course the colour stays white. The subject or site is looked up only in
    // the modes that use it, which spares reading the rooms in the others.
    if (cours != AucunCoursGrille) {
        if (mode == impCouleurFondMatiere || mode == impCouleurTexteMatiere)
            couleur = CouleurDeMatiere(MatiereAffichee(cours));
        else if (mode == impCouleurFondSite || mode == impCouleurTexteSite) {
            const uint32_t site = SiteDuCours(cours);
            couleur = site != 0 ? static_cast<TColor>(CouleurDuSite(site)) : 0xFFFFFF;
        }
    }
    CouleursSelonMode(options, couleur, true, fond, texte);
}

// Returns six lists, indexed by 0 teachers, 1 groups, 2 classes, 3 parts, 4 rooms and 5 sites. The
// print options and the grid's kind first choose which lists to keep; the resources are then
// collected for the given weeks, sorted, and cleared of names that another entry already covers.
TListesRessourcesAffichees TCoursDansGrilleEmploi::ListesRessourcesAffichees(uint32_t cours, const TRenduCoursVOK& rendu,
                                                                             const TypeDomaineHebdomadaire& semaines) const
{
    using namespace cours_emploi;
    TListesRessourcesAffichees listes;
    TCours c{};
    if (!LireCours(cours, c))
        return listes;
    // The print settings come from the parent, so the children of one complex course are all
    // listed by the same rules.
    TCours pere = c;
    if (c.Parente == ParenteCours::Fils && c.CoursPere != cours)
        LireCours(c.CoursPere, pere);
    const uint8_t impression = pere.Impression;
    const uint8_t seances = pere.TypeImpressionSeances;

    std::array<bool, 6> garder{true, true, true, true, true, true};
    garder[0] = rendu.Professeur.Actif != 0;
    garder[4] = rendu.Salle.Actif != 0;
    garder[5] = rendu.Site.Actif != 0;
    switch (Genre) {
    case ProfesseurImp:
        if (seances == 1 || seances == 2)
            garder[1] = false;
        break;
    case GroupeImp:
        garder[2] = garder[3] = false;
        garder[1] = rendu.AutresClassesGroupes.Actif != 0;
        break;
    case ClasseImp:
    case PartieImp:
    case EleveImp:
        if (rendu.AutresClassesGroupes.Actif == 0)
            garder[2] = false;
        // Impression is read as bits. With 1 alone neither groups nor parts are kept, with 1 and 2
        // (3) the groups are kept, and with 1 and 4 (5) the parts are kept without the groups.
        // Without bit 0 only the program's option can remove the groups.
        if ((impression & 1) != 0) {
            if ((impression & 4) != 0)
                garder[1] = false;
            else {
                garder[3] = false;
                if ((impression & 2) == 0)
                    garder[1] = false;
            }
        } else if ((rendu.RenduClasseGroupePartie & BitImp(TRenduCoursVOK::impAffUniquementNomPartie)) != 0)
            garder[1] = false;
        break;
    default:
        break;
    }

    std::vector<uint32_t> liees;
    if (Genre == PartieImp)
        ListerPartiesLieesA(Ressource, liees);
    ParcourirRessourcesDuCours(
        cours,
        [&](const TVisiteRessource& v) {
            // The bound is tested first because the kind indexes garder and listes. Entry 5
            // belongs to the sites, which are filled separately below.
            if (v.Genre > 4 || !garder[v.Genre])
                return 0;
            if (v.Genre == RessPartie) {
                // A class grid names only its own parts, and a part grid only those that
                // ListerPartiesLieesA gave for it. Parts of other classes in the same course are
                // left out.
                if (Genre == ClasseImp && ClasseDePartie(v.Ressource) != Ressource)
                    return 0;
                if (Genre == PartieImp && !Contient(liees, v.Ressource))
                    return 0;
            }
            listes[v.Genre].push_back(v.Ressource);
            return 0;
        },
        nullptr, semaines, false, false);
    for (uint8_t g = 0; g < 5; ++g)
        RangerParIndex(listes[g], g);
    if (garder[5]) {
        // The course's own site comes first, followed by the sites of its rooms without repeats.
        // These are found even when the rooms themselves are not printed.
        if (c.Site != 0)
            listes[5].push_back(c.Site);
        std::vector<uint32_t> salles;
        ParcourirRessourcesDeGenreDuCours(
            cours, RessSalle,
            [&](const TVisiteRessource& v) {
                salles.push_back(v.Ressource);
                return 0;
            },
            semaines, false, false, nullptr);
        for (uint32_t s : salles)
            if (const uint32_t site = SiteDeSalle(s); site != 0 && !Contient(listes[5], site))
                listes[5].push_back(site);
    }
    // A class or part that belongs to a listed group is removed, since the group's name already
    // covers it. If groups were not kept above, list 1 is empty and the classes and parts stay.
    if (!listes[1].empty()) {
        for (uint8_t g : {uint8_t(RessClasse), uint8_t(RessPartie)}) {
            auto& l = listes[g];
            l.erase(std::remove_if(l.begin(), l.end(),
                                   [&](uint32_t r) {
                                       return std::any_of(listes[1].begin(), listes[1].end(), [&](uint32_t groupe) {
                                           return EstComposanteDuGroupe(groupe, g, r);
                                       });
                                   }),
                    l.end());
        }
    }
    // Keeps the first part of each class, because Textes writes the class name in place of the
    // part in this case. Two parts of class A and one of class B leave two entries, printed as A
    // and B, not A twice.
    if (Genre == ProfesseurImp && seances == 1) {
        std::vector<uint32_t> classes, parties;
        for (uint32_t p : listes[3]) {
            const uint32_t classe = ClasseDePartie(p);
            if (!Contient(classes, classe)) {
                classes.push_back(classe);
                parties.push_back(p);
            }
        }
        listes[3] = std::move(parties);
    }
    return listes;
}

// Adds one text with its separator: 2 opens a new line, 3 continues the current one. A blank text
// is skipped before the previous kind and group are updated, so it does not alter the next
// separator.
void TCoursDansGrilleEmploi::TAjoutInfos::Ajouter(uint8_t genre, const std::string& texte, uint8_t style,
                                                  uint32_t groupe)
{
    std::string t = cours_emploi::Rogne(texte);
    if (t.empty())
        return;
    TypeInfoCours info;
    info.Texte = std::move(t);
    info.Style = style;
    // With a group number, everything from the same child stays on one line. Without one, the line
    // changes with the kind, and kind 6 always starts a line: a subject, two teachers and a room
    // give 2, 2, 3, 2.
    const bool nouvelleLigne = groupe != 0 ? groupe != PrecedentGroupe : genre == 6 || genre != PrecedentGenre;
    info.Separation = nouvelleLigne ? 2 : 3;
    Infos.push_back(std::move(info));
    PrecedentGenre = genre;
    PrecedentGroupe = groupe;
}

void TCoursDansGrilleEmploi::Textes(const TOptionsImprimableGrille& options, TypeInfosCours& infos)
{
    using namespace cours_emploi;
    infos.clear();
    const uint32_t cours = CoursCourant();
    TCours c{};
    if (cours == AucunCoursGrille || !LireCours(cours, c))
        return;
    const TRenduCoursVOK& rendu = RenduDe(options);
    TAjoutInfos ajout{infos};

    std::vector<uint32_t> cellule;
    bool matiereEcrite = false;
    // A parent's cell is written from its children that concern the grid's first resource; any
    // other course is the only entry in its own cell.
    if (c.Parente == ParenteCours::Pere && FRessources->Nombre() > 0) {
        ParcourirFilsDeRessource(
            cours, c, FRessources->Genre(0), FRessources->Ressource(0),
            [&](uint32_t fils) {
                cellule.push_back(fils);
                return 0;
            },
            Semaines);
        // When all the children have the parent's subject, it is written once at the top and
        // matiereEcrite keeps the loop from repeating it. The empty test matters because all_of is
        // true on an empty list.
        const bool memeMatiere = !cellule.empty() && std::all_of(cellule.begin(), cellule.end(), [&](uint32_t f) {
            return MatiereCours(f) == c.Matiere;
        });
        if (memeMatiere && rendu.Matiere.Actif != 0) {
            const uint32_t m = MatiereAffichee(cours);
            ajout.Ajouter(6, TexteMatiereEmploi(CodeMatiere(m), LibelleMatiere(m), rendu.RenduMatiere), rendu.Matiere.Style,
                          0);
            matiereEcrite = true;
        }
    } else
        cellule.push_back(cours);

    const bool cgp = rendu.ClasseGroupePartie.Actif != 0, autres = rendu.AutresClassesGroupes.Actif != 0;
    for (size_t i = 0; i < cellule.size(); ++i) {
        const uint32_t ci = cellule[i];
        // The cell's own course is the copy read above.
        TCours ce = c;
        if (ci != cours && !LireCours(ci, ce))
            continue;
        // Children are numbered from 1 only when there are several, which gives each its own line.
        // A single course takes 0, so its lines change with the kind of text.
        const uint32_t groupe = cellule.size() > 1 ? static_cast<uint32_t>(i + 1) : 0;
        // Kind 6 is not a resource kind, so the first resource of this course opens a line even if
        // the previous course ended on the same kind.
        ajout.PrecedentGenre = 6;
        // Only the weeks shared by the course and the grid count, so a resource tied to the course
        // at other times of the year is not named.
        const TypeDomaineHebdomadaire semaines = ce.DomaineCours & Semaines;
        const TListesRessourcesAffichees listes = ListesRessourcesAffichees(ci, rendu, semaines);
        if (rendu.Matiere.Actif != 0 && !matiereEcrite) {
            const uint32_t m = MatiereAffichee(ci);
            ajout.Ajouter(6, TexteMatiereEmploi(CodeMatiere(m), LibelleMatiere(m), rendu.RenduMatiere), rendu.Matiere.Style,
                          groupe);
        }
        // The grid's own teacher is not repeated in each cell; the same goes for the room of a
        // room grid below.
        for (uint32_t p : listes[0])
            if (!(Genre == ProfesseurImp && p == Ressource))
                ajout.Ajouter(0, TexteProfesseurEmploi(p, rendu.RenduProf), rendu.Professeur.Style, groupe);
        uint8_t style = rendu.ClasseGroupePartie.Style;
        if (Genre == SalleImp)
            style = static_cast<uint8_t>(style | StylePoliceImp::Italique);
        if (cgp || autres) {
            for (uint32_t g : listes[1])
                if (!(autres && Genre == GroupeImp && g == Ressource))
                    ajout.Ajouter(1, "[" + groupes::NomGroupe(g) + "]", style, groupe);
            for (uint32_t k : listes[2])
                if (!autres || (Genre == ClasseImp && k != Ressource))
                    ajout.Ajouter(2, NomClasse(k), style, groupe);
            const bool complet =
                (rendu.RenduClasseGroupePartie & BitImp(TRenduCoursVOK::impAffNomCompletPartie)) != 0;
            // The setting that prints parts as classes is held by the parent, as in
            // ListesRessourcesAffichees. The two must agree, since that method has already reduced
            // the list to one part per class.
            TCours pere = ce;
            if (ce.Parente == ParenteCours::Fils && ce.CoursPere != ci)
                LireCours(ce.CoursPere, pere);
            for (uint32_t p : listes[3]) {
                const bool parClasses = Genre == ProfesseurImp && pere.TypeImpressionSeances == 1;
                ajout.Ajouter(3, parClasses ? NomClasse(ClasseDePartie(p)) : TextePartieEmploi(p, complet), style, groupe);
            }
        }
        if (rendu.Salle.Actif != 0)
            for (uint32_t s : listes[4])
                if (!(Genre == SalleImp && s == Ressource))
                    ajout.Ajouter(4, NomSalle(s), rendu.Salle.Style, groupe);
        if (rendu.Site.Actif != 0)
            for (uint32_t s : listes[5])
                ajout.Ajouter(5, NomDuSite(s), rendu.Site.Style, groupe);
        // A weighting of exactly 1 changes nothing and is not printed.
        if (rendu.Ponderation.Actif != 0 && ce.Ponderation != 0 && CoefficientPonderation(ce.Ponderation) != 1.0)
            ajout.Ajouter(6, LibellePonderation(ce.Ponderation), rendu.Ponderation.Style, groupe);
        // The parent gets no alternation text, and neither does a course whose code is the one
        // CodeAlternanceH returns. Group 0 together with kind 6 puts the text on a line of its
        // own.
        if (rendu.Alternance.Actif != 0 && ce.Parente != ParenteCours::Pere && ce.Alternance != 0 &&
            AlternanceExiste(ce.Alternance)) {
            const std::string code = CodeAlternance(ce.Alternance);
            const bool hebdomadaire = code == CodeAlternanceH();
            if (!hebdomadaire)
                ajout.Ajouter(6,
                              TexteAlternanceEmploi(code, static_cast<int32_t>(NumerateurAlternance(ce.Alternance)),
                                                    InfosBase().NombreSemaines),
                              rendu.Alternance.Style, 0);
        }
    }
    // The label is written once for the whole cell and taken from its first course, which for a
    // parent is its first child.
    if (rendu.LibelleCours.Actif != 0 && !cellule.empty()) {
        std::string libelle;
        if (TCours premier{}; LireCours(cellule.front(), premier))
            libelle = TexteLibelleCours(premier.LibelleCours);
        ajout.Ajouter(6, libelle, rendu.LibelleCours.Style, 0);
    }
}

// Lists the periods to note for one resource in a course. A period is kept when it fits the
// course's calendar, lies wholly within both the course's potential weeks and the relation's
// weeks, and shares at least one week with the course. If the relation covers weeks 1 to 20, a
// period of weeks 15 to 25 is left out.
std::string TCoursDansGrilleEmploi::LibellesPeriodes(uint32_t cours, uint8_t genre, uint32_t ressource, bool court) const
{
    using namespace cours_emploi;
    TCours c{};
    if (!LireCours(cours, c) || HandlePeriodes() == nullptr)
        return {};
    // The weeks of the resource's relations in the course; the whole year without one.
    TypeDomaineHebdomadaire semainesRelation = TypeDomaineHebdomadaire::Vide();
    bool avecRelation = false;
    ParcourirRelationsRessourceDuCours(genre, ressource, cours, TypeDomaineHebdomadaire::Toutes(),
                                       [&](const TypeDomaineHebdomadaire& s) {
                                           semainesRelation = semainesRelation | s;
                                           avecRelation = true;
                                           return false;
                                       });
    if (!avecRelation)
        semainesRelation = TypeDomaineHebdomadaire::Toutes();
    std::string texte;
    ParcourirPeriodes(
        3,
        [&] {
            const uint32_t periode = PeriodeCourante();
            const TypeDomaineHebdomadaire semaines = DomaineSemainesPeriode(periode);
            const bool lie = c.Calendrier == 0 ? true : PeriodeDansCalendrier(periode, c.Calendrier);
            if (lie && (semaines - c.DomainePotentiel).EstVide() && !(c.DomaineCours & semaines).EstVide() &&
                (semaines - semainesRelation).EstVide())
                texte = Rogne(texte + " " + (court ? AbreviationPeriodeCourante() : LibellePeriodeCourante()));
            return 0;
        },
        true);
    return texte;
}

// Adds two labels to a cell: the periods, when a whole-year grid is printed and calendars exist,
// and the name of the alternating week. The font is saved before each label and put back
// afterwards, so that the caller finds the canvas as it was.
void TCoursDansGrilleEmploi::DessinerComplements(QPainter& canevas, const QRect& rect, TTaillesCoinsGrille& coins,
                                                 const TOptionsImprimableGrille& options)
{
    using namespace cours_emploi;
    const uint32_t cours = CoursCourant();
    TCours c{};
    if (cours == AucunCoursGrille || !LireCours(cours, c))
        return;
    const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Toutes();
    const uint32_t duree = DureeCourante();
    if (NombreCalendriers() > 0 && Semaines == toutes) {
        std::string texte;
        const uint32_t n = FRessources->Nombre();
        for (uint32_t i = 0; i < n && texte.empty(); ++i) {
            const uint8_t g = FRessources->Genre(i);
            const uint32_t r = FRessources->Ressource(i);
            TypeDomaineHebdomadaire semainesRelation = TypeDomaineHebdomadaire::Vide();
            bool relation = false;
            ParcourirRelationsRessourceDuCours(g, r, cours, toutes, [&](const TypeDomaineHebdomadaire& s) {
                semainesRelation = semainesRelation | s;
                relation = true;
                return false;
            });
            // A resource without a relation to the course is passed over while others remain. The
            // last one is examined anyway, so the course's own potential weeks can still call for
            // a note.
            if (!relation && i + 1 < n)
                continue;
            const bool note = (c.DomainePotentiel != toutes && c.DomainePotentiel != Semaines) ||
                              (relation && semainesRelation != toutes && !(Semaines - semainesRelation).EstVide());
            if (!note)
                continue;
            texte = LibellesPeriodes(cours, g, r, false);
            const QFont police = canevas.font();
            // The long names are measured against the width left beside the first corner, and the
            // abbreviations replace them if they do not fit. A corner wider than the cell itself
            // counts as 0, which keeps the remaining width from going negative.
            const int32_t largeurGauche = coins[0].width() > rect.width() ? 0 : coins[0].width();
            if (MesurerLibelleHoraire(canevas, rect, options, duree, 0, QString::fromStdString(texte)).width() >
                rect.width() - largeurGauche)
                texte = LibellesPeriodes(cours, g, r, true);
            canevas.setFont(police);
        }
        if (!texte.empty()) {
            const QFont police = canevas.font();
            DessinerLibelleHoraire(canevas, rect, coins, options, duree, 0, 0, 0xFFFFFF, 1, QString::fromStdString(texte));
            canevas.setFont(police);
        }
    }
    // The week is named only when the grid covers more than one, the same condition that lets
    // MoitieDeCoursEmploi give the course half a cell.
    if ((c.Periode == PeriodeCours::SemaineA || c.Periode == PeriodeCours::SemaineB) &&
        TMethodesDomaine::NombreDeSemaines(Semaines) > 1) {
        std::string libelle = c.Periode == PeriodeCours::SemaineA ? InfosBase().NomSemaineQ1 : InfosBase().NomSemaineQ2;
        libelle = libelle.substr(0, 10);
        const QFont police = canevas.font();
        DessinerLibelleHoraire(canevas, rect, coins, options, duree, 0, 0, 0xFFFFFF, 3, QString::fromStdString(libelle));
        canevas.setFont(police);
    }
}

// Collects the groups named in the pieces of the grid, using the same lists as Textes. The result
// is in piece order and is not reduced: a group with two pieces appears twice. It is empty when
// classes, groups and parts are not printed.
std::vector<uint32_t> TCoursDansGrilleEmploi::GroupesAffiches(const TOptionsImprimableGrille& options)
{
    std::vector<uint32_t> groupes;
    const TRenduCoursVOK& rendu = cours_emploi::RenduDe(options);
    if (rendu.ClasseGroupePartie.Actif == 0)
        return groupes;
    for (const TPieceGrille& piece : Pieces()) {
        TCours c{};
        if (!LireCours(piece.Cours, c))
            continue;
        const TListesRessourcesAffichees listes = ListesRessourcesAffichees(piece.Cours, rendu, c.DomaineCours & Semaines);
        groupes.insert(groupes.end(), listes[1].begin(), listes[1].end());
    }
    return groupes;
}
