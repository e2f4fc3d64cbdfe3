#include "model/courses/WinRepartitionCoursComplexe.h"

#include "datafile/CadreTables.h"
#include "datafile/TableauIndices.h"
#include "datafile/Xi.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/translation/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/courses/Cours.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "model/courses/CrochetsRoutinesCours.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/WinCompactageCours.h"
#include "model/courses/WinCrsCo.h"
#include "model/courses/WinPrecisionCoursComplexe.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/RelationsGroupeComposante.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"

#include <algorithm>
#include <map>

using S = TypeDomaineHebdomadaire;
namespace G = GenreRessource;

namespace {

constexpr size_t LongueurNomGroupe = 16;

[[noreturn]] void Refuser(const char* cle) { throw ERepartitionCoursComplexe(TraduireCle(cle)); }

std::string MinusculesAscii(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool CommencePar(const std::string& texte, const std::string& debut)
{
    return MinusculesAscii(texte).rfind(MinusculesAscii(debut), 0) == 0;
}

// The current course's classes and parts over every week, sorted.
void ClassesEtParties(std::vector<uint32_t>& classes, std::vector<uint32_t>& parties)
{
    TListesParGenre listes{};
    for (auto& l : listes)
        InitialiserListeCardinaux(l);
    ListerRessourcesDuCoursCourantParGenre(false, false, false, listes, S::Toutes());
    for (uint32_t i = 0; i < listes[G::Classe].Nombre; ++i)
        classes.push_back(listes[G::Classe].Elements[i]);
    for (uint32_t i = 0; i < listes[G::Partie].Nombre; ++i)
        parties.push_back(listes[G::Partie].Elements[i]);
    for (auto& l : listes)
        LibererListeCardinaux(l);
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    std::sort(parties.begin(), parties.end());
    parties.erase(std::unique(parties.begin(), parties.end()), parties.end());
}

// Puts the course back current at the end of a routine, also when it throws.
class CoursCourantGarde {
public:
    CoursCourantGarde() : FCours(CoursCourant()) {}
    ~CoursCourantGarde()
    {
        if (FCours != 0)
            ChercherCours(FCours);
    }
    CoursCourantGarde(const CoursCourantGarde&) = delete;
    CoursCourantGarde& operator=(const CoursCourantGarde&) = delete;

private:
    uint32_t FCours;
};

bool EcrireCours(uint32_t cours, const std::function<void(TCours&)>& changer)
{
    TCours* c = TableCoursCourante();
    if (!c || !XiLireArticle(c, cours))
        return false;
    changer(*c);
    return XiModifier(c);
}

} // namespace

// ---- Modes and sessions ---------------------------------------------------------------------------

uint8_t TGenerateurSeancesCoursComplexe::ModesPossibles(const TPrecisionsCoursComplexe& precisions)
{
    const uint32_t pere = precisions.CoursComplexe;
    uint8_t modes = (1u << ModeGeneration::Simple) | (1u << ModeGeneration::Alterne);
    const int32_t n = precisions.NombreGroupes();
    if (PeriodeCoursDe(pere) == PeriodeCours::SemaineAB && n == 2)
        modes |= (1u << ModeGeneration::SimpleQ) | (1u << ModeGeneration::AlterneQ);
    const uint32_t duree = DureeCours(pere);
    if (duree < 2 || int64_t(duree) < n)
        modes &= uint8_t(~((1u << ModeGeneration::Alterne) | (1u << ModeGeneration::AlterneQ)));
    if (precisions.NombreProfesseurs() == 1)
        modes &= uint8_t(~((1u << ModeGeneration::Simple) | (1u << ModeGeneration::AlterneQ)));
    return modes;
}

std::vector<uint32_t> TGenerateurSeancesCoursComplexe::ProfsDuGroupe(int32_t groupe) const
{
    const uint32_t tete = Precisions->GroupeIndice(groupe).RelationProfesseur;
    std::vector<uint32_t> profs{tete};
    for (const auto& [relation, professeur] : Precisions->Directes)
        if (professeur == tete && GenreRessourceDeRelation(relation) == G::Professeur)
            profs.push_back(relation);
    return profs;
}

bool TGenerateurSeancesCoursComplexe::Preparer(TPrecisionsCoursComplexe& precisions, uint8_t mode)
{
    Precisions = &precisions;
    const uint32_t pere = precisions.CoursComplexe;
    const uint32_t d = DureeCours(pere);
    const uint8_t f = PeriodeCoursDe(pere);
    const int32_t n = precisions.NombreGroupes();
    const int32_t p = std::min(precisions.NombreProfesseurs(), n);
    std::vector<TSeanceCoursComplexe> seances;
    auto seance = [&](int32_t groupe, int32_t profs, uint8_t freq, uint32_t place, uint32_t duree) {
        TSeanceCoursComplexe s;
        s.GroupePrec = groupe;
        s.Profs = ProfsDuGroupe(profs);
        s.Freq = freq;
        s.PlaceRel = place;
        s.Duree = duree;
        seances.push_back(std::move(s));
    };
    const char* const ModeQ = "WinRepartitionCoursComplexeModeQPourCoursQ";
    const char* const DeuxGroupes = "WinRepartitionCoursComplexeModeQRequiert2Groupes";
    const char* const Duree = "WinRepartitionCoursComplexeDureeInsuffisantePourAlternance";
    switch (mode) {
    case ModeGeneration::Simple:
        for (int32_t g = 0; g < n; ++g)
            seance(g, g, f, 0, d);
        break;
    case ModeGeneration::SimpleQ:
        if (f != PeriodeCours::SemaineAB)
            Refuser(ModeQ);
        if (n != 2)
            Refuser(DeuxGroupes);
        for (int32_t i = 0; i < 2 * p; ++i)
            seance(i < 2 ? i : 3 - i, i / 2, uint8_t(i % 2), 0, d);
        break;
    case ModeGeneration::Alterne:
        if (p == 1) {
            if (d < 2)
                Refuser(Duree);
            seance(0, 0, f, 0, d / 2);
            seance(1, 0, f, d / 2, d - d / 2);
        } else {
            if (int64_t(d) < n)
                Refuser(Duree);
            for (int32_t i = 0; i < n * n; ++i) {
                const int32_t t = i / n, k = i % n;
                if (k == 0)
                    seance(t % n, t, f, 0, d / uint32_t(n));
                else {
                    const TSeanceCoursComplexe& avant = seances.back();
                    const uint32_t place = avant.PlaceRel + avant.Duree;
                    seance((t + k) % n, t, f, place, (d - place) / uint32_t(n - k));
                }
            }
        }
        break;
    case ModeGeneration::AlterneQ:
        if (f != PeriodeCours::SemaineAB)
            Refuser(ModeQ);
        if (n != 2)
            Refuser(DeuxGroupes);
        if (d < 2)
            Refuser(Duree);
        for (int32_t i = 0; i < 8; ++i) {
            const int32_t groupe = (i == 0 || i == 3 || i == 5 || i == 6) ? 0 : 1;
            if (i % 2 == 0)
                seance(groupe, i / 4, uint8_t((i / 2) % 2), 0, d / 2);
            else {
                const uint32_t place = seances.back().Duree;
                seance(groupe, i / 4, uint8_t((i / 2) % 2), place, d - place);
            }
        }
        break;
    default:
        return false;
    }
    for (TSeanceCoursComplexe& s : seances) {
        const auto m = s.Profs.empty() ? precisions.Matieres.end() : precisions.Matieres.find(s.Profs[0]);
        s.Matiere = m != precisions.Matieres.end() ? m->second : MatiereCours(pere);
    }
    Seances = std::move(seances);
    Mode = mode;
    return true;
}

// ---- Groups of sessions -----------------------------------------------------------------------------

std::string TGenerateurSeancesCoursComplexe::NomGroupeSeance(const std::string& base)
{
    std::vector<uint32_t> classes, parties;
    ClassesEtParties(classes, parties);
    std::string nom;
    if (classes.size() == 1 && parties.empty())
        nom = NomClasse(classes[0]);
    else if (parties.size() == 1 && classes.empty()) {
        const std::string classe = NomClasseDePartie(parties[0]);
        nom = NomPartie(parties[0], 0);
        if (!CommencePar(nom, classe))
            nom = classe + "_" + nom;
    } else {
        std::string lettre;
        bool differentes = false;
        auto voir = [&](const std::string& n) {
            if (n.empty())
                return;
            const std::string premiere = n.substr(0, 1);
            if (lettre.empty())
                lettre = premiere;
            else if (lettre != premiere)
                differentes = true;
        };
        for (uint32_t c : classes)
            voir(NomClasse(c));
        for (uint32_t p : parties)
            voir(NomClasseDePartie(p));
        if (differentes || lettre.empty())
            lettre = TraduireCle("WinRepartitionCoursComplexeLettrePrefixeNomGroupeMultiNiveau").substr(0, 1);
        nom = base + lettre + TraduireCle("WinRepartitionCoursComplexeLettreSuffixeNomGroupe");
    }
    return MajusculesLocales(nom);
}

uint32_t TGenerateurSeancesCoursComplexe::GroupePourSeance(const std::string& nomGroupe, uint32_t matiere)
{
    const uint32_t cours = CoursCourant();
    std::vector<uint32_t> classes, parties;
    ClassesEtParties(classes, parties);
    if (classes.empty() && parties.empty())
        return 0;
    const uint8_t genrePremier = classes.empty() ? G::Partie : G::Classe;
    const uint32_t premier = classes.empty() ? parties[0] : classes[0];
    std::vector<uint32_t> candidats;
    ParcourirGroupesDeComposante(genrePremier, premier, [&] {
        candidats.push_back(XiNumeroCourant(cadre::Handle(groupes::TableGroupe)));
        return false;
    });
    std::vector<uint32_t> egaux;
    for (uint32_t g : candidats) {
        std::vector<uint32_t> c, p;
        ParcourirComposantesDuGroupe(
            g,
            [&](const TVisiteRessource& v) {
                if (v.Genre == G::Classe)
                    c.push_back(v.Ressource);
                else if (v.Genre == G::Partie)
                    p.push_back(v.Ressource);
                return false;
            },
            nullptr);
        std::sort(c.begin(), c.end());
        std::sort(p.begin(), p.end());
        if (c == classes && p == parties)
            egaux.push_back(g);
    }
    if (!nomGroupe.empty() && !egaux.empty()) {
        std::vector<uint32_t> nommes;
        for (uint32_t g : egaux)
            if (CommencePar(groupes::NomGroupe(g), nomGroupe))
                nommes.push_back(g);
        if (!nommes.empty())
            egaux = nommes;
    }
    ChercherCours(cours);
    if (egaux.size() == 1)
        return egaux[0];
    if (parties.empty() && classes.size() <= 1)
        return 0;
    std::string base = nomGroupe;
    if (base.empty()) {
        const uint32_t m = matiere != 0 ? matiere : MatiereCours(cours);
        base = NomGroupeSeance(TUtilPrecisions::CodeDeMatiere(m, true));
        ChercherCours(cours);
    }
    std::string candidat = base;
    uint32_t compteur = 0;
    if (!base.empty() && base.back() == '#') {
        base.pop_back();
        candidat = base + "1";
        compteur = 1;
    }
    while (!groupes::CreerGroupe(candidat)) {
        if (++compteur > 1000)
            throw ENommageRessource("Impossibilite répétée de créer des groupes");
        candidat = Desambiguiser(base, compteur, true, LongueurNomGroupe);
    }
    const uint32_t groupe = XiNumeroCourant(cadre::Handle(groupes::TableGroupe));
    cadre::Article<groupes::TGroupe>(groupes::TableGroupe)->EstExtrait = 1;
    groupes::ModifierQuotiteServiceGroupe(groupe, true);
    for (uint32_t c : classes)
        CreerRelationGroupeComposante(groupe, c, G::Classe);
    for (uint32_t p : parties)
        CreerRelationGroupeComposante(groupe, p, G::Partie);
    ChercherCours(cours);
    return groupe;
}

// ---- Planned parts ----------------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::CreerPartiesGenerees()
{
    TPrecisionsCoursComplexe& pr = *Precisions;
    // Class -> partition created for it.
    std::map<uint32_t, uint32_t> creees;
    for (const auto& [relation, nom] : pr.NomsDivision) {
        const uint32_t classe = RessourceDeRelation(relation);
        if (GenreRessourceDeRelation(relation) != G::Classe || creees.count(classe))
            continue;
        uint8_t genre = GenreDeNomReserve(nom);
        if (genre < 2 || genre > 4)
            genre = 5;
        CreerPartitionNommee(nom, classe, genre);
        creees[classe] = XiNumeroCourant(cadre::Handle(TablePartition));
    }
    FPartiesCreees.assign(size_t(pr.NombreGroupes()), {});
    for (int32_t g = 0; g < pr.NombreGroupes(); ++g) {
        for (TPartieGeneree& plan : pr.GroupeIndice(g).TypePartiesGenerees) {
            const uint32_t partition = plan.Reference != 0 ? plan.Reference : creees[plan.Classe];
            uint32_t partie = 0;
            if (partition != 0) {
                const uint32_t numero = CreerPartieNommee(plan.Nom, partition);
                partie = XiNumeroCourant(cadre::Handle(TablePartieDeClasse));
                std::pair<uint8_t, uint32_t> liaison{5, 0};
                if (plan.Code == -3)
                    liaison = {4, 1};
                else if (plan.Code == -2)
                    liaison = {4, 2};
                else if (plan.Code == -1)
                    liaison = {2, numero};
                else if (plan.Code > 0)
                    liaison = {1, uint32_t(plan.Code)};
                ModifierGenerationAutomatiquePartieDeClasseCourante(liaison.first, liaison.second);
            }
            plan.Reserve = partie;
            FPartiesCreees[size_t(g)].push_back(partie);
        }
    }
    for (const auto& [classe, partition] : creees) {
        if (NombrePartiesDePartition(partition) != 1)
            continue;
        const uint8_t genre = GenerationPartition(partition);
        if (genre != 2 && genre != 4)
            continue;
        const int64_t code = genre == 2 ? -1 : -3;
        CreerPartieNommee(TUtilPrecisions::NomPartieGeneree(classe, code, "", false), partition);
        ModifierGenerationAutomatiquePartieDeClasseCourante(genre, genre == 2 ? 2 : 1);
    }
}

// ---- Generation -------------------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::AjouterRessourcesSeance(uint32_t fils, const TSeanceCoursComplexe& seance)
{
    TPrecisionsCoursComplexe& pr = *Precisions;
    TGroupeDePrecision& groupe = pr.GroupeIndice(seance.GroupePrec);
    auto copier = [&](uint32_t relation) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(relation, genre, ressource);
        S semaines;
        DomaineRelationDeRelation(relation, semaines);
        AjouterRessourceAuCours(fils, ressource, genre, semaines);
        return std::make_pair(genre, ressource);
    };
    for (uint32_t prof : seance.Profs)
        copier(prof);
    for (int32_t i = 1; i <= groupe.Membres->NombreElements; ++i) {
        const auto [genre, ressource] = copier(groupe.Membres->Element(i));
        if (genre == G::Groupe)
            ParcourirComposantesDuGroupe(
                ressource,
                [&](const TVisiteRessource& v) {
                    if (v.Genre == G::Classe || v.Genre == G::Partie)
                        AjouterRessourceAuCours(fils, v.Ressource, v.Genre, S::Toutes());
                    return false;
                },
                nullptr);
    }
    for (const auto& [relation, professeur] : pr.Directes)
        if (professeur == groupe.RelationProfesseur && GenreRessourceDeRelation(relation) != G::Professeur)
            copier(relation);
    auto partieChoisie = [&](uint32_t valeur) -> uint32_t {
        if ((valeur & 0x80000000u) == 0)
            return valeur;
        const size_t indice = ~valeur;
        const auto& creees = FPartiesCreees.at(size_t(seance.GroupePrec));
        return indice < creees.size() ? creees[indice] : 0;
    };
    for (const auto* parties : {&groupe.PartiesPartagees, &groupe.PartiesScindees})
        for (const auto& [classe, valeur] : *parties) {
            const uint32_t partie = partieChoisie(valeur);
            S semaines;
            DomaineRelationDeRelation(classe, semaines);
            if (partie != 0)
                AjouterRessourceAuCours(fils, partie, G::Partie, semaines);
        }
    ChercherCours(fils);
    if (groupe.GroupeTrouve == 0)
        groupe.GroupeTrouve = GroupePourSeance(groupe.NomDuGroupe.substr(0, LongueurNomGroupe),
                                               groupe.MatiereExclusive(Mode));
    else {
        std::vector<uint32_t> liens;
        ParcourirRessourcesDeGenreDuCours(
            fils, G::Groupe,
            [&](const TVisiteRessource&) {
                liens.push_back(RelationCourante());
                return 0;
            },
            S::Toutes(), true, true, nullptr);
        for (uint32_t l : liens)
            SupprimerRelationCoursRessource(l);
        AjouterRessourceAuCours(fils, groupe.GroupeTrouve, G::Groupe, DomainePotentielCours(fils));
    }
}

bool TGenerateurSeancesCoursComplexe::Generer()
{
    if (!Precisions)
        return false;
    CoursCourantGarde garde;
    const uint32_t pere = Precisions->CoursComplexe;
    const S semaines = Precisions->SemainesLues;
    // Held from the start, so that the separation and the undoing below recompute nothing themselves.
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    CreerPartiesGenerees();
    if (!ChercherCours(pere))
        return false;
    const TCours avant = *TableCoursCourante();
    const bool place = !(avant.Etat == EtatCours::EnEchec || avant.Etat == EtatCours::NonPlace);
    if (!place)
        IsolerCoursSurSemaines(semaines);
    else
        PlacerCoursCourantParCrochet(EtatCours::NonPlace, NONPLACE(), avant.EstExtrait != 0, avant.Periode, semaines);
    Depersonnaliser(pere);
    EcrireCours(pere, [](TCours& c) { c.Parente = ParenteCours::Pere; });
    ChercherCours(pere);
    const TCours modele = *TableCoursCourante();
    for (const TSeanceCoursComplexe& s : Seances) {
        TCours* c = TableCoursCourante();
        *c = modele;
        c->Etat = place ? EtatCours::NonPlace : avant.Etat;
        c->Place = s.PlaceRel;
        c->Duree = s.Duree;
        c->Periode = (s.Freq == PeriodeCours::SemaineQ && !place) ? PeriodeCours::SemaineA : s.Freq;
        c->ModeRepartition = 0;
        c->ModeRepartitionReel = 0;
        c->Parente = ParenteCours::Fils;
        c->CoursPere = pere;
        c->InfosCours = uint16_t(c->InfosCours & ~1u);
        c->Matiere = s.Matiere;
        if (!AjouterCoursCourant())
            continue;
        const uint32_t fils = CoursCourant();
        NouvelIdentifiantCoursCourant();
        AjouterRelationCours(pere, fils);
        AjouterRessourcesSeance(fils, s);
        const uint32_t premier = s.Profs.empty() ? 0 : s.Profs[0];
        const uint32_t alternance = premier ? AlternanceDeRelation(premier) : 0;
        const uint32_t ponderation = premier ? PonderationDeRelation(premier) : 0;
        ChercherCours(fils);
        uint32_t nouvelle = 0;
        if (alternance != 0 && alternance != AlternanceDIdent(IdentAlternanceParDefaut()))
            nouvelle = alternance;
        else if (s.Freq != modele.Periode)
            nouvelle = AlternanceEffectiveCoursCourant();
        EcrireCours(fils, [&](TCours& f) {
            f.CoursPere = pere;
            if (nouvelle != 0)
                f.Alternance = nouvelle;
            if (ponderation != 0)
                f.Ponderation = ponderation;
        });
    }
    bool resultat = true;
    ChercherCours(pere);
    if (place) {
        PlacerCoursCourantParCrochet(avant.Etat, avant.Place, avant.EstExtrait != 0, avant.Periode, semaines);
        resultat = EtatCoursDe(pere) == avant.Etat;
    }
    const uint8_t reel = TUtilPrecisions::ModeVersRepartition(Mode);
    ChercherCours(pere);
    FixerModeRepartitionCoursCourant(5);
    EcrireCours(pere, [&](TCours& c) { c.ModeRepartitionReel = reel; });
    return resultat;
}

// ---- Back to a simple course ------------------------------------------------------------------------

void TGenerateurSeancesCoursComplexe::Depersonnaliser(uint32_t cours)
{
    if (ParenteCoursDe(cours) != ParenteCours::Pere)
        return;
    CoursCourantGarde garde;
    const uint8_t etat = EtatCoursDe(cours);
    if (etat != EtatCours::EnEchec && etat != EtatCours::NonPlace)
        if (const auto& possible = CrochetsDesRoutinesCours().DepersonnalisationSansSuperposition)
            if (!possible(cours))
                throw ERepartitionCoursComplexe(
                    "La dépersonnalisation provoque une superposition, dépositionnez le cours d'abord.");
    TSuspensionRecalcul suspension = SuspendreRecalculEmploiDuTemps();
    for (uint32_t fils : ListerCoursFils(cours))
        SupprimerCours(fils);
    EcrireCours(cours, [](TCours& c) {
        c.ModeRepartition = 0;
        c.Parente = ParenteCours::Simple;
    });
    if (const auto& appliquer = CrochetsDesRoutinesCours().AppliquerAbsencesAuCours)
        appliquer(cours);
}
