/*
 * Checks the records of the course table for consistency, repairs or deletes the faulty ones on
 * request, and writes a course out as text for the messages. VerifierTableCours has
 * VerifierCoursCourant run on the records, which chooses a chain of checks by the status of the
 * course and stops at the first one that answers false. Most checks go through Protocole: a test,
 * a message, a repair, a second test, then deletion. They all share the table's single work record
 * and its position, so code that reads another course puts a XiPositionGuard around it.
 * InscrireVerificationCours hands the same repairs to the loading and conversion steps and has to
 * run before those can use them.
 */
#include "model/courses/VerificationCours.h"
#include "framework/base/Crochets.h"

#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/Conversion.h"
#include "datafile/Xi.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "model/calendar/Alternances.h"
#include "model/calendar/AnneeScolaire.h"
#include "model/calendar/CrochetsCalendrier.h"
#include "model/calendar/Periodes.h"
#include "model/records/Cours.h"
#include "model/courses/EtatsCours.h"
#include "model/courses/LibellesCours.h"
#include "model/records/RaisonsEchec.h"
#include "model/courses/RelationsCours.h"
#include "model/courses/SemainesCours.h"
#include "model/courses/TableCours.h"
#include "model/records/Disciplines.h"
#include "model/records/GenresRessources.h"
#include "model/records/ParcoursRelationsCoursRessource.h"
#include "model/records/Groupes.h"
#include "model/records/WinMatiere.h"
#include "model/records/WinRelationCoursRessource.h"
#include "settings/InfosBase.h"
#include "settings/Sites.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <span>
#include <set>

namespace {

// The pointer is both the table handle and its work record. Reading another course overwrites the
// fields behind it, so a value needed after a move must be copied first.
TCours* CVerificationCours() { return TableCoursCourante(); }
uint32_t NVerificationCours() { return XiNumeroCourant(CVerificationCours()); }

std::string Formater(const char* format, ...)
{
    // vsnprintf returns the length the full text would have had, or a negative number on error.
    // The clamp turns both into a valid size: a text of 600 bytes gives 600 and is cut at 511, an
    // error gives an empty string.
    char tampon[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(tampon, sizeof tampon, format, args);
    va_end(args);
    return std::string(tampon, size_t(std::clamp(n, 0, int(sizeof tampon) - 1)));
}

// ---- Dump ----------------------------------------------------------------------------------------------

const char* Parmi(std::initializer_list<const char*> textes, uint32_t v, const char* defaut = "")
{
    // An index past the end gives the default instead of reading outside the list, so a damaged
    // byte can still be dumped. With {"", "S1", "S2"} and default "H", 2 gives S2 and 3 gives H.
    return v < textes.size() ? textes.begin()[v] : defaut;
}
std::string Booleen(uint8_t v) { return TraduireCle(v ? "WinConst/Vrai" : "WinConst/Faux"); }
std::string SemainesVerificationCours(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::DomaineEnChaine(d, 52); }
const char* EtatVerificationCours(uint8_t v)
{
    // Only the low seven bits choose the name; a stored 130 reads as 2, ToujoursPosé.
    return Parmi({"EnEchec", "Imposé", "ToujoursPosé", "Posé", "NonPlacé"}, v % 128u, "?");
}
const char* SemaineVerificationCours(uint8_t v) { return Parmi({"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"}, v); }

// Without a hook, or for position 0, the ident is 0; the hook is not called with 0.
uint32_t IdentExterne(const std::function<uint32_t(uint32_t)>& ident, uint32_t v) { return ident && v ? ident(v) : 0; }

uint8_t TypeImpression(const TCours& c)
{
    // A son does not use its own print type but takes the one of its father.
    if (c.Parente != ParenteCours::Fils)
        return c.TypeImpressionSeances;
    return TypeImpressionSeancesCours(c.CoursPere);
}

// The number `pos` is also the bit of the field in the `champs` mask of TracerCoursCourant, and
// Imbrique uses the same numbering. A new field therefore needs the same number in both switches,
// and the upper bound of the loops there raised.
std::string Item(const TCours& c, uint32_t n, int pos, bool idents)
{
    const auto& x = CrochetsExternesDeLaTableCours();
    // Prints a reference to another record either as its position or as its lasting Ident. The
    // caller works out the ident before the choice is made, so the lookup runs even when `idents`
    // is false.
    auto ref = [&](const char* f, uint32_t v, uint32_t ident) { return Formater(f, int(idents ? ident : v)); };
    switch (pos) {
    case 0: return Formater("N°%d;", int(n));
    case 1: return Formater("Position = %8X;", unsigned(c.Position));
    case 2: return Formater("Ident = %d;", int(c.Ident));
    case 3: return Formater("StatutCours = %s;", TexteStatutCours(c.StatutCours).c_str());
    case 4: return Formater("DansDomaine = %s;", Booleen(c.DansDomaine).c_str());
    case 5: return Formater("ChoixSemaine = %s;", Parmi({"", "S1", "S2"}, c.ChoixSemaine, "H"));
    case 6: return Formater("DomaineCours = %s;", SemainesVerificationCours(c.DomaineCours).c_str());
    case 7: return Formater("DomainePotentiel = %s;", SemainesVerificationCours(c.DomainePotentiel).c_str());
    case 8: return Formater("DomaineMeilleurePlace = %s;", SemainesVerificationCours(c.DomaineMeilleurePlace).c_str());
    case 9: return Formater("ValeurTri1 = %d;", int(c.ValeurTri1));
    case 10: return Formater("ValeurTri2 = %d;", int(c.ValeurTri2));
    case 11: return ref("CoursDeposePar = %d;", c.CoursDeposePar, IdentCours(c.CoursDeposePar));
    case 12: return Formater("NonUrgence = %d;", int(c.NonUrgence));
    case 13: return Formater("MeilleurePlace = %d;", int(c.MeilleurePlace));
    case 14: return Formater("Place = %d;", int(c.Place));
    case 15: return Formater("AnciennePlace = %d;", int(c.AnciennePlace));
    case 16: return Formater("NbPlacesPossibles = %d;", int(c.NbPlacesPossibles));
    case 17: return Formater("Duree = %d;", int(c.Duree));
    case 18: return ref("LibelleCours = %d;", c.LibelleCours, IdentLibelleCours(c.LibelleCours));
    case 19: return Formater("EnGroupe = %s;", Booleen(c.EnGroupe).c_str());
    case 20: return Formater("EstAlterne = %s;", Booleen(c.EstAlterne).c_str());
    case 21: return Formater("EstExtrait = %s;", Booleen(c.EstExtrait).c_str());
    case 22: return Formater("Etat = %s;", EtatVerificationCours(c.Etat));
    case 23: return Formater("AncienEtat = %s;", EtatVerificationCours(c.AncienEtat));
    case 24: return Formater("Familles = %s;", std::to_string(c.Familles).c_str());
    case 25: return Formater("MeilleureSemaine = %s;", SemaineVerificationCours(c.MeilleureSemaine));
    case 26: return Formater("Periode = %s;", SemaineVerificationCours(c.Periode));
    case 27: return Formater("AnciennePeriode = %s;", SemaineVerificationCours(c.AnciennePeriode));
    case 28: return Formater("ValeurMeilleurePlace = %d;", int(c.ValeurMeilleurePlace));
    case 29:
        return Formater("RaisonEchec = %s;", TexteRaisonEchec(uint8_t(c.RaisonEchec % 128u)));
    case 30: return Formater("ModeRepartition = %s;", TexteModeRepartition(c.ModeRepartition).c_str());
    case 31: return Formater("ModeRepartitionReel = %s;", TexteModeRepartition(c.ModeRepartitionReel).c_str());
    case 32: return Formater("Parente = %s;", Parmi({"CoursSimple", "CoursPère", "CoursFils"}, c.Parente, "?"));
    case 33: return ref("CoursPere = %d;", c.CoursPere, IdentCours(c.CoursPere));
    case 34: return Formater("IdentifiantCours = %s;", std::to_string(c.IdentifiantCours).c_str());
    case 35:
        return Formater("ModaliteDElection = %s;",
                        Parmi({"SansModalite", "Sans", "Obligatoire", "Facultative", "Normale", "Extra"},
                              c.ModaliteDElection % 128u, "?"));
    case 36: return Formater("AvecInterClasse = %s;", Booleen(c.AvecInterClasse).c_str());
    case 37: return Formater("InfosCours = %s;", std::to_string(c.InfosCours).c_str());
    case 38: return Formater("DerniereModif = %s;", DateToStr(c.DerniereModif).c_str());
    case 39: return Formater("Fractionnable = %s;", Booleen(c.Fractionnable).c_str());
    case 40: return ref("Matiere = %d;", c.Matiere, cadre::IdentDe(TableMatiere, c.Matiere));
    case 41: return ref("Discipline = %d;", c.Discipline, cadre::IdentDe(TableDiscipline, c.Discipline));
    case 42: return ref("Site = %d;", c.Site, uint32_t(IdentDuSite(c.Site)));
    case 43: return ref("Ponderation = %d;", c.Ponderation, IdentExterne(x.IdentPonderation, c.Ponderation));
    case 44: return ref("Alternance = %d;", c.Alternance, c.Alternance ? IdentDAlternance(c.Alternance) : 0);
    case 45: return ref("Modalite = %d;", c.Modalite, IdentExterne(x.IdentModalite, c.Modalite));
    case 46: return ref("Calendrier = %d;", c.Calendrier, c.Calendrier ? IdentDeCalendrier(c.Calendrier) : 0);
    case 47: return Formater("AlternanceAutomatique = %s;", Booleen(c.AlternanceAutomatique).c_str());
    case 48: return Formater("CoursFilsVolatiles = %s;", Booleen(c.CoursFilsVolatiles).c_str());
    case 49:
        return ref("PresidentConseil = %d;", c.PresidentConseil,
                   IdentExterne(x.IdentPresidentConseil, c.PresidentConseil));
    case 50: return Formater("CoEnseignement = %s;", Booleen(c.CoEnseignement).c_str());
    case 51: return Formater("PersonnaliseForce = %s;", Booleen(c.PersonnaliseForce).c_str());
    case 52: {
        std::string t;
        // Bit 0 decides alone between true and false; bits 1 and 2 only add words once it is set.
        // A value of 5 gives true with the parties word, a value of 6 gives just false.
        if (c.Impression & 1) {
            t = TraduireCle("WinConst/Vrai");
            if (c.Impression & 2)
                t += " " + TraduireCle("WinConstGroupes");
            if (c.Impression & 4)
                t += " " + TraduireCle("WinConstParties");
        } else
            t = TraduireCle("WinConst/Faux");
        return Formater("Impression MonoBloc = %s;", t.c_str());
    }
    case 53:
        return Formater("Type d'impression des séances des professeurs = %s;",
                        TexteTypeImpressionSeances(TypeImpression(c)).c_str());
    default: return {};
    }
}

std::string Nomme(const std::function<std::string(uint32_t, int32_t)>& tracer, uint32_t v, int32_t indentation)
{
    return tracer ? tracer(v, indentation) : std::string();
}

// The line of a record a position names; empty when none is dumped.
std::string Imbrique(const TCours& c, int pos, int32_t indentation, bool idents, bool recursif)
{
    const auto& v = CrochetsDeLaVerificationCours();
    switch (pos) {
    // The nested course is dumped with the mask 1, its number only. Position 0 has no nested line,
    // so the recursion ends after one level even when two courses refer to each other.
    case 11: return c.CoursDeposePar ? TracerCours(c.CoursDeposePar, 1, "", recursif, idents, indentation) : "";
    case 18: return c.LibelleCours ? TracerLibelleCours(c.LibelleCours, 0, "", indentation) : "";
    case 33: return c.CoursPere ? TracerCours(c.CoursPere, 1, "", recursif, idents, indentation) : "";
    case 40: return TracerMatiere(c.Matiere, 1u << 4, "", indentation, false, idents);
    case 41: return TracerDiscipline(c.Discipline, 1u << 3, "", indentation, false, idents);
    case 42: return c.Site ? TracerSite(c.Site, 1u << 3, "", indentation) : "";
    case 43: return Nomme(v.TracerPonderation, c.Ponderation, indentation);
    case 44: return TracerAlternance(c.Alternance, 1u << 3, "", indentation);
    case 45: return Nomme(v.TracerModalite, c.Modalite, indentation);
    case 46: {
        const auto& t = CrochetsDesCalendriers().TracerCalendrier;
        // The hook is given no indentation, so the blanks are put in front here. The max matters
        // because a negative value turned into size_t would ask for an enormous string.
        return c.Calendrier && t ? std::string(size_t(std::max(indentation, 0)), ' ') + t(c.Calendrier) : "";
    }
    case 49: return c.PresidentConseil ? Nomme(v.TracerPresident, c.PresidentConseil, indentation) : "";
    default: return {};
    }
}

// ---- Check protocol ------------------------------------------------------------------------------------

std::string TraceVerificationCours() { return TracerCoursCourant(1); }

void Montrer(const std::string& texte) { cadre::Signaler(texte); }

// Pass 1; on a fault the message, then without repair false; with it the repair and pass 2: still
// failing, the impossible text and the deletion.
template <class Test, class Reparer>
bool Protocole(bool corriger, bool signaler, const std::string& message, Test test, Reparer reparer)
{
    // True means that the course was already right. A course repaired with success still gives
    // false, so the caller learns that something was wrong. The message was built by the caller
    // before this first test and so shows the record as it was before the repair.
    if (test())
        return true;
    if (signaler)
        Montrer(message);
    if (!corriger)
        return false;
    reparer();
    // The repair may have left no current record, in which case there is nothing to test again.
    // Otherwise the same test is run on the repaired record, which is why the tests read the work
    // record afresh instead of keeping copies.
    if (CVerificationCours() == nullptr || NVerificationCours() == 0 || test())
        return false;
    if (signaler)
        Montrer("Correction impossible pour le cours " + TraceVerificationCours());
    SupprimerCoursCourant();
    return false;
}
template <class Test>
bool SansReparation(bool corriger, bool signaler, const std::string& message, Test test)
{
    // With an empty repair the second test meets the same record and fails again, so a fault found
    // with `corriger` set leads straight to the deletion of the course. A course with a duration
    // of 0, for instance, is deleted and not adjusted.
    return Protocole(corriger, signaler, message, test, [] {});
}

bool Ecrire() { return XiModifier(CVerificationCours()); }

bool EstPlace(const TCours& c) { return CoursEstPlace(c); }

const TypeDomaineHebdomadaire& SemainesDePeriodeVerificationCours(uint8_t periode)
{
    const TypeInfosBase& infos = InfosBase();
    // Only A and B narrow the weeks to one half of the year; SemaineAB and SemaineQ both give the
    // whole year.
    return periode == PeriodeCours::SemaineA   ? infos.SemainesQ1
           : periode == PeriodeCours::SemaineB ? infos.SemainesQ2
                                               : infos.SemainesAnnee;
}

// On the current son: its state, and no weeks when unplaced; written directly.
void FixerEtatCoursFils(uint8_t etat)
{
    TCours* c = CVerificationCours();
    c->Etat = etat;
    if (etat == EtatCours::EnEchec || etat == EtatCours::NonPlace)
        c->DomaineCours = TypeDomaineHebdomadaire();
    Ecrire();
}

void AjusterDomaineCoursCourant(const TypeDomaineHebdomadaire& semaines)
{
    TCours* c = CVerificationCours();
    // A son keeps only the weeks of its own period among those it is given. If the father has
    // weeks 10 to 13 and SemainesQ1 holds 10 and 12, a placed son of SemaineA receives 10 and 12.
    // An unplaced course receives no weeks at all.
    FixerDomaineCoursCourant(EstPlace(*c) ? semaines & SemainesDePeriodeVerificationCours(c->Periode) : TypeDomaineHebdomadaire());
}

template <class F>
void PourChaqueFils(F f)
{
    // During the walk each son in turn is the current record, so `f` works on it through
    // CVerificationCours(). Callers go on using the father afterwards and count on the walk
    // bringing the table back to it. A value of the father needed inside `f` must be read before
    // the walk.
    ParcourirCoursFilsDuCoursCourant([&] {
        f();
        return 0;
    });
}

void EtatDesFils(uint8_t etat)
{
    // The father has to be the current record here; for a simple course or a son nothing happens.
    if (CVerificationCours()->Parente == ParenteCours::Pere)
        PourChaqueFils([&] { FixerEtatCoursFils(etat); });
}

TypeDomaineHebdomadaire SansFeries(const TypeDomaineHebdomadaire& d)
{
    return d - SemainesFeriees();
}

bool PonderationExisteVerificationCours(uint32_t p)
{
    const auto& ident = CrochetsExternesDeLaTableCours().IdentPonderation;
    // As long as the hook is not set, nothing can be looked up and the weighting counts as
    // existing. Answering false would make VerifierCoursPonderation, which has no repair, delete
    // every course it corrects. Once the hook is set, 0 counts as missing.
    return !ident || (p != 0 && ident(p) != 0);
}
bool ModaliteExisteVerificationCours(uint32_t m)
{
    // Same rule as for the weightings: without the hook every modality is accepted, with it 0 is
    // refused.
    const auto& ident = CrochetsExternesDeLaTableCours().IdentModalite;
    return !ident || (m != 0 && ident(m) != 0);
}

// The place of a son beyond its father's span de-personalises the family.
void DepersonnaliserCoursFils()
{
    TCours* c = CVerificationCours();
    // The place of a son is counted from the start of its father, so 0 puts it back at the
    // father's first place. That it is not placed is told by its state and its empty weeks, not by
    // NONPLACE.
    c->Place = 0;
    c->Etat = EtatCours::EnEchec;
    c->DomaineCours = TypeDomaineHebdomadaire();
    c->Periode = PeriodeCours::SemaineAB;
    Ecrire();
}

} // namespace

CrochetsVerificationCours& CrochetsDeLaVerificationCours()
{
    static CrochetsVerificationCours c;
    return c;
}

// ---- Dump ---------------------------------------------------------------------------------------------

std::string TracerCoursCourant(uint64_t champs, const std::string& texte, int32_t indentation, bool idents,
                               bool recursif)
{
    std::string resultat = std::string(size_t(std::max(indentation, 0)), ' ') + "Cours";
    TCours* h = CVerificationCours();
    // Without fields or without a table only the word and the caller's text remain, and no record
    // is read.
    if (champs == 0 || !h) {
        if (!texte.empty())
            resultat += " " + texte;
        return resultat;
    }
    // A copy, because the lookups below may read other courses and so replace the work record
    // while the fields are still being written out.
    const TCours c = *h;
    const uint32_t n = XiNumeroCourant(h);
    resultat += " :";
    // One bit for each of the 54 fields, hence a 64-bit mask. The mask 1 on record 12 gives "Cours
    // : N°12;".
    for (int pos = 0; pos <= 53; ++pos)
        if (champs >> pos & 1) {
            resultat += ' ';
            resultat += Item(c, n, pos, idents);
        }
    if (!texte.empty())
        resultat += " " + texte;
    // The nested lines come in a second pass, so that the fields of the course stay together on
    // one line and the records they refer to follow below, indented by two more blanks.
    if (recursif)
        for (int pos = 0; pos <= 53; ++pos)
            if (champs >> pos & 1) {
                const std::string ligne = Imbrique(c, pos, indentation + 2, idents, recursif);
                if (!ligne.empty())
                    resultat += "\r\n" + ligne;
            }
    return resultat;
}

std::string TracerCours(uint32_t cours, uint64_t champs, const std::string& texte, bool recursif, bool idents,
                        int32_t indentation)
{
    TCours* h = CVerificationCours();
    if (!h || cours == 0)
        return cadre::TexteInconnu("Cours", indentation, cours, texte);
    // The guard is taken before the read so that the caller finds its own course current again
    // afterwards. Messages about one course can therefore name another without disturbing the
    // check in progress.
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, cours))
        return cadre::TexteInconnu("Cours", indentation, cours, texte);
    return TracerCoursCourant(champs, texte, indentation, idents, recursif);
}

// ---- The checks -------------------------------------------------------------------------------------

bool VerifierCoursTemporaire(bool corriger, bool signaler)
{
    return SansReparation(corriger, signaler, "Cours temporaire non supprimé ! cours = " + TraceVerificationCours(),
                          [] { return !EstCoursTemporaire(); });
}

bool VerifierCoursDeposePar(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroDeposePar incorrect pour le cours " + TraceVerificationCours(),
        [] { return CVerificationCours()->CoursDeposePar == 0 || CoursExiste(CVerificationCours()->CoursDeposePar); },
        [] {
            CVerificationCours()->CoursDeposePar = 0;
            Ecrire();
        });
}

bool VerifierCoursLibelle(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroLibelle incorrect pour le cours " + TraceVerificationCours(),
        [] { return CVerificationCours()->LibelleCours == 0 || LibelleCoursExiste(CVerificationCours()->LibelleCours); },
        [] { FixerLibelleCoursCourant(LibelleCoursSansNom()); });
}

bool VerifierCoursParente(bool corriger, bool signaler)
{
    // The record repeats what the course relations say, and both must agree. The last condition
    // keeps the family to two levels: a course whose father is another course may not have sons. A
    // course that is its own father in the relations is exempt from it.
    auto test = [] {
        const uint32_t n = NVerificationCours();
        const uint32_t pere = IdentRelationCoursPere(n);
        return CVerificationCours()->Parente == StatutRelationCours(n) && CVerificationCours()->CoursPere == pere &&
               !(pere != n && NombreCoursFils(n) > 0);
    };
    if (test())
        return true;
    if (signaler)
        Montrer("Désynchronisation entre Parente / NumeroCoursPere et les relations cours; " +
                TracerCoursCourant(uint64_t(1) | uint64_t(1) << 32 | uint64_t(1) << 33));
    if (!corriger)
        return false;
    // The relations decide and the record is rewritten from them. This check does not use
    // Protocole: after a successful repair it returns true, so the chain goes on, and it does not
    // delete. A son that has sons stays faulty, since copying the two fields leaves the relations
    // as they are.
    CVerificationCours()->Parente = StatutRelationCours(NVerificationCours());
    CVerificationCours()->CoursPere = IdentRelationCoursPere(NVerificationCours());
    Ecrire();
    if (test())
        return true;
    if (signaler)
        Montrer("Correction impossible pour le cours " + TraceVerificationCours());
    return false;
}

bool VerifierCoursDuree(bool corriger, bool signaler)
{
    return SansReparation(corriger, signaler, "Durée 0 pour le cours " + TraceVerificationCours(), [] { return CVerificationCours()->Duree != 0; });
}

bool VerifierCoursMatiere(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroMatiere incorrect pour le cours " + TraceVerificationCours(),
        [] { return cadre::Existe(TableMatiere, CVerificationCours()->Matiere); }, [] { FixerMatiereCoursCourant(MatiereSansNom()); });
}

bool VerifierCoursDiscipline(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroDiscipline incorrect pour le cours " + TraceVerificationCours(),
        [] { return DisciplineExiste(CVerificationCours()->Discipline); },
        [] { FixerDisciplineCoursCourant(DisciplineSansNom()); });
}

bool VerifierCoursSite(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroSite incorrect pour le cours " + TraceVerificationCours(),
        [] { return CVerificationCours()->Site == 0 || SiteExiste(CVerificationCours()->Site); }, [] { FixerSiteCoursCourant(0); });
}

bool VerifierCoursPonderation(bool corriger, bool signaler)
{
    return SansReparation(corriger, signaler, "NumeroPonderation incorrect pour le cours " + TraceVerificationCours(),
                          [] { return PonderationExisteVerificationCours(CVerificationCours()->Ponderation); });
}

bool VerifierCoursAlternance(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroAlternance incorrect pour le cours " + TraceVerificationCours(),
        [] { return AlternanceExiste(CVerificationCours()->Alternance); },
        [] { FixerAlternanceCoursCourant(AlternanceDIdent(IdentAlternanceParDefaut())); });
}

bool VerifierCoursModalite(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroModalite incorrect pour le cours " + TraceVerificationCours(),
        [] { return ModaliteExisteVerificationCours(CVerificationCours()->Modalite); },
        [] {
            // Without a default the modality becomes 0. When IdentModalite is set, 0 counts as
            // missing, so the second test fails and Protocole deletes the course.
            const auto& defaut = CrochetsExternesDeLaTableCours().ModaliteParDefaut;
            FixerModaliteCoursCourant(defaut ? defaut() : 0);
        });
}

bool VerifierCoursCalendrier(bool corriger, bool signaler)
{
    return Protocole(
        corriger, signaler, "NumeroCalendrier incorrect pour le cours " + TraceVerificationCours(),
        [] {
            // A course without a calendar is accepted when the base has no calendar at all.
            const uint32_t cal = CVerificationCours()->Calendrier;
            return CalendrierExiste(cal) || (cal == 0 && NombreDeCalendriers() == 0);
        },
        [] { FixerCalendrierCoursCourant(0); });
}

bool VerifierCoursEtatFils(bool corriger, bool signaler)
{
    if (CVerificationCours()->Parente != ParenteCours::Fils)
        return true;
    // Copies the father into `p` while he is the work record; the guard then brings the son back.
    // Returning the pointer instead would show the son, since both use the same memory. When the
    // father cannot be read the test passes and the state is left alone.
    auto pere = [](TCours& p) {
        TCours* h = CVerificationCours();
        XiPositionGuard garde(h);
        if (!XiLireArticle(h, h->CoursPere))
            return false;
        p = *h;
        return true;
    };
    return Protocole(
        corriger, signaler, "Etat cours fils différent de l'état de son père " + TraceVerificationCours(),
        [&] {
            TCours p{};
            return !pere(p) || p.Etat == CVerificationCours()->Etat;
        },
        [&] {
            TCours p{};
            if (!pere(p))
                return;
            // The state goes first because AjusterDomaineCoursCourant asks whether the son is
            // placed. In the reverse order, a son still marked unplaced under a placed father
            // would be given no weeks.
            FixerEtatCoursCourant(p.Etat);
            AjusterDomaineCoursCourant(p.DomaineCours);
        });
}

bool VerifierCoursPereSansFils(bool corriger, bool signaler)
{
    TCours* c = CVerificationCours();
    if (c->Parente != ParenteCours::Pere || NombreCoursFilsDuCoursCourant() > 0)
        return true;
    if (signaler)
        Montrer("Cours père sans fils (" + TraceVerificationCours() + ")");
    if (!corriger)
        return false;
    // The course becomes a simple unplaced one, with its repartition mode cleared and marked as
    // extracted. The result stays false after the repair, and neither a second test nor a deletion
    // follows.
    c->Parente = ParenteCours::Simple;
    c->Place = NONPLACE();
    c->Etat = EtatCours::EnEchec;
    c->DomaineCours = TypeDomaineHebdomadaire();
    c->DansDomaine = true;
    c->EstExtrait = true;
    c->ModeRepartition = 0;
    // A weekly course stays weekly. One tied to week A or B goes back to SemaineQ, as an unplaced
    // course has no reason to hold on to one of the two.
    if (c->Periode != PeriodeCours::SemaineAB)
        c->Periode = PeriodeCours::SemaineQ;
    Ecrire();
    return false;
}

bool VerifierCoursDomainePotentiel(bool corriger, bool signaler)
{
    auto attendu = [] { return DomaineSemainesCalendrier(CVerificationCours()->DomainePotentiel, CVerificationCours()->Calendrier); };
    return Protocole(
        corriger, signaler, "DomainePotentiel incorrect pour le cours " + TraceVerificationCours(),
        [&] { return CVerificationCours()->DomainePotentiel == attendu(); },
        [&] {
            // Worked out once while the father is current. During the walk the work record is a
            // son, and calling `attendu` there would start from the son's weeks and calendar
            // instead of handing the father's result to the whole family.
            const TypeDomaineHebdomadaire semaines = attendu();
            FixerDomainePotentielCoursCourant(semaines);
            if (CVerificationCours()->Parente == ParenteCours::Pere)
                PourChaqueFils([&] { FixerDomainePotentielCoursCourant(semaines); });
        });
}

bool VerifierCoursPlaceNonPlace(bool corriger, bool signaler)
{
    // Sons are left out because their place is an offset within the father, which stays meaningful
    // when the family is not placed.
    if (CVerificationCours()->Parente == ParenteCours::Fils || EstPlace(*CVerificationCours()))
        return true;
    return Protocole(
        corriger, signaler, "Place < NONPLACE pour le cours non placé " + TraceVerificationCours(),
        [] { return CVerificationCours()->Place == NONPLACE(); },
        [] {
            CVerificationCours()->Place = NONPLACE();
            CVerificationCours()->DomaineCours = TypeDomaineHebdomadaire();
            Ecrire();
            // The argument is read while the father is still current. His sons take his state, and
            // as it is an unplaced one FixerEtatCoursFils is expected to empty their weeks as
            // well.
            EtatDesFils(CVerificationCours()->Etat);
        });
}

bool VerifierCoursDomaineNonPlace(bool corriger, bool signaler)
{
    // Unlike the check of the place, this one covers sons too, since the rule that an unplaced
    // course has no weeks holds for them as well. For a son the repair touches only the son
    // itself.
    if (EstPlace(*CVerificationCours()))
        return true;
    return Protocole(
        corriger, signaler, "DomaineCours non vide pour le cours non placé " + TraceVerificationCours(),
        [] { return CVerificationCours()->DomaineCours.EstVide(); },
        [] {
            CVerificationCours()->DomaineCours = TypeDomaineHebdomadaire();
            Ecrire();
            EtatDesFils(CVerificationCours()->Etat);
        });
}

bool VerifierCoursPeriodeQ(bool corriger, bool signaler)
{
    const TCours& c = *CVerificationCours();
    if (c.Parente == ParenteCours::Fils || !EstPlace(c) || c.Periode != PeriodeCours::SemaineQ)
        return true;
    // A placed course must have settled on a period, so SemaineQ is refused here. It is let
    // through when its possible weeks, holidays taken away, are empty. The repair takes the course
    // off the timetable, and the second test then passes because the course is no longer placed.
    return Protocole(
        corriger, signaler, "PeriodeQ pour le cours placé " + TraceVerificationCours(),
        [] { return !EstPlace(*CVerificationCours()) || SansFeries(CVerificationCours()->DomainePotentiel).EstVide(); },
        [] {
            CVerificationCours()->Place = NONPLACE();
            CVerificationCours()->DomaineCours = TypeDomaineHebdomadaire();
            CVerificationCours()->Etat = EtatCours::NonPlace;
            Ecrire();
            EtatDesFils(EtatCours::NonPlace);
        });
}

bool VerifierCoursDomaineVidePlace(bool corriger, bool signaler)
{
    if (!EstPlace(*CVerificationCours()) || !CVerificationCours()->DomaineCours.EstVide())
        return true;
    // Unplaces the current course and, if it is a father, its sons with it. It must therefore be
    // called on the father or on a simple course, not on a son alone, or the family would end up
    // with different states.
    auto deposer = [] {
        TCours* c = CVerificationCours();
        c->Place = NONPLACE();
        c->Etat = EtatCours::NonPlace;
        c->DomaineCours = TypeDomaineHebdomadaire();
        if (c->Periode != PeriodeCours::SemaineAB)
            c->Periode = PeriodeCours::SemaineQ;
        Ecrire();
        EtatDesFils(EtatCours::NonPlace);
    };
    return Protocole(
        corriger, signaler, "DomaineCours vide pour le cours placé " + TraceVerificationCours(),
        [] { return !EstPlace(*CVerificationCours()) || SansFeries(CVerificationCours()->DomainePotentiel).EstVide(); },
        [&] {
            TCours* c = CVerificationCours();
            if (c->Parente != ParenteCours::Fils) {
                deposer();
                return;
            }
            // For a son the whole family is unplaced through the father, and the guard returns to
            // the son for the second test. If the father cannot be read nothing changes, the test
            // fails again and Protocole deletes the son.
            XiPositionGuard garde(c);
            if (XiLireArticle(c, c->CoursPere))
                deposer();
        });
}

bool VerifierCoursDomainePlace(bool corriger, bool signaler)
{
    if (!EstPlace(*CVerificationCours()))
        return true;
    auto attendu = [] {
        // The weeks of a placed course are its possible weeks, cut to its calendar and then to its
        // period. With possible weeks 10 to 13 and SemainesQ1 holding 10 and 12, a course of
        // SemaineA must have exactly 10 and 12.
        return SemainesDePeriodeVerificationCours(CVerificationCours()->Periode) & DomaineSemainesCalendrier(CVerificationCours()->DomainePotentiel, CVerificationCours()->Calendrier);
    };
    return Protocole(
        corriger, signaler, "DomaineCours incorrect pour le cours placé " + TraceVerificationCours(),
        [&] { return !EstPlace(*CVerificationCours()) || CVerificationCours()->DomaineCours == attendu(); },
        [&] {
            // Kept in a copy because the walk below changes the work record. Each placed son then
            // cuts these weeks again to its own period.
            const TypeDomaineHebdomadaire semaines = attendu();
            CVerificationCours()->DomaineCours = semaines;
            Ecrire();
            if (CVerificationCours()->Parente == ParenteCours::Pere)
                PourChaqueFils([&] { AjusterDomaineCoursCourant(semaines); });
        });
}

bool VerifierCoursRessources(bool, bool signaler)
{
    // Reports only: the `corriger` argument is ignored and the course is kept. Whether it is
    // simple is taken from the relations, not from the record. The false result still ends the
    // chain, so the checks listed after this one are not run on a course without resources.
    if (StatutRelationCours(NVerificationCours()) != ParenteCours::Simple ||
        NombreRessourcesDuCoursCourant(false, TypeDomaineHebdomadaire::Toutes()) != 0)
        return true;
    if (signaler)
        Montrer("Cours sans ressource " + TraceVerificationCours());
    return false;
}

bool VerifierCoursFinJournee(bool corriger, bool signaler)
{
    TCours* c = CVerificationCours();
    const bool fils = c->Parente == ParenteCours::Fils;
    // At least 1, since the end of the day is found by dividing by it.
    const uint32_t parJour = uint32_t(std::max(InfosBase().NombrePlacesParJour, 1));
    // The guard brings the son back after the read. With an unreadable father the duration is 0,
    // so a son of any length fails the test and is not shortened by the repair.
    auto dureePere = [] {
        TCours* h = CVerificationCours();
        XiPositionGuard garde(h);
        return XiLireArticle(h, h->CoursPere) ? h->Duree : 0u;
    };
    auto test = [&] {
        TCours* h = CVerificationCours();
        const uint32_t p = PlaceCoursCourant();
        if (!fils && p == NONPLACE())
            return true;
        // First place of the following day. With 20 places a day, place 37 gives (37 / 20 + 1) *
        // 20 = 40: a duration of 3 ends exactly there and passes, a duration of 4 gives 36, below
        // 37, and fails.
        const uint32_t e = (p / parJour + 1) * parJour;
        if (e - h->Duree < p)
            return false;
        // The place of a son is counted from the father's start, so it compares directly with the
        // father's duration. A son at 2 lasting 3 ends at 5 and does not fit in a father of 4; the
        // repair below cuts it to 4 - 2 = 2.
        return !fils || h->Place + h->Duree <= dureePere();
    };
    if (test())
        return true;
    if (signaler)
        Montrer((fils ? "Le cours fils finit au dela de son père " : "Le cours finit au dela de la fin de la journée ") +
                TraceVerificationCours());
    if (!corriger)
        return false;
    // Read again before the repair, and 0 for a course that is not a son, where it is not used.
    const uint32_t f = fils ? dureePere() : 0;
    if (!fils) {
        c->Place = NONPLACE();
        c->Etat = EtatCours::NonPlace;
        Ecrire();
    } else if (c->Place < f && f < c->Place + c->Duree) {
        // A son starting at its father's end would be left with no duration: it goes with the others below.
        FixerDureeCoursCourant(f - c->Place);
    }
    if (test())
        return false;
    if (signaler)
        Montrer("Correction impossible pour le cours " + TraceVerificationCours() +
                (fils ? " cours père mis en échec et dépersonnalisé." : ""));
    if (!fils) {
        SupprimerCoursCourant();
        return false;
    }
    // Both numbers are saved now because reading the father replaces the fields behind `c`. The
    // block below closes its guard before the son is read again by its number.
    const uint32_t n = NVerificationCours(), pere = c->CoursPere;
    {
        XiPositionGuard garde(c);
        if (XiLireArticle(c, pere)) {
            c->Place = NONPLACE();
            c->Etat = EtatCours::EnEchec;
            c->DomaineCours = TypeDomaineHebdomadaire();
            Ecrire();
            PourChaqueFils([] { DepersonnaliserCoursFils(); });
        }
    }
    // Its deletion turns it into a simple course first, and its father too when no son is left.
    if (XiLireArticle(c, n))
        SupprimerCoursCourant();
    return false;
}

bool VerifierCoursBitRessourceInutilisee(bool corriger, bool signaler)
{
    if (CVerificationCours()->Parente != ParenteCours::Fils)
        return true;
    // Only bit 0 of InfosCours is forbidden to a son. The mask clears it and keeps the others: 5
    // becomes 4.
    return Protocole(
        corriger, signaler, "Le cours fils ne peut avoir le flag C_BitRessourceInutilisee " + TraceVerificationCours(),
        [] { return (CVerificationCours()->InfosCours & 1) == 0; }, [] { FixerInfosCoursCourant(uint16_t(CVerificationCours()->InfosCours & ~1u)); });
}

bool VerifierCoursGroupeGEP(bool corriger, bool signaler)
{
    const auto& gep = CrochetsDeLaVerificationCours().NomGroupeGEPCours;
    const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Toutes();
    if (!gep || CVerificationCours()->Parente == ParenteCours::Fils)
        return true;
    const uint32_t n = NVerificationCours();
    std::vector<uint32_t> professeurs;
    for (uint32_t r : RelationsDuCours(n))
        if (GenreRessourceDeRelation(r) == GenreRessource::Professeur) {
            // A teacher relation without any week in the year does not count. The check applies
            // only when exactly one relation is left, as with several teachers the group name may
            // serve to tell them apart.
            TypeDomaineHebdomadaire d;
            DomaineRelationDeRelation(r, d);
            if (!(d & annee).EstVide())
                professeurs.push_back(r);
        }
    if (professeurs.empty() || professeurs.size() > 1)
        return true;
    const uint32_t relation = professeurs.front();
    // An empty name is accepted, as is the one the hook gives for this course. The repair empties
    // the name, so the second test then passes.
    auto test = [&] {
        std::string nom;
        NomGroupeRelation(relation, nom);
        return nom.empty() || nom == gep(n);
    };
    return Protocole(
        corriger, signaler,
        Formater("Le cours à un seul professeur non fils n°%d a une précision de Groupe non issue des services GEP",
                 int(n)),
        test, [&] { ModifierNomGroupeRelation(relation, ""); });
}

bool VerifierCoursCoEnseignement(bool corriger, bool signaler)
{
    // The repair gives up the flag and leaves the teachers, groups and weeks as they are. The
    // first condition of the test makes the second pass succeed once the flag is off.
    if (!CVerificationCours()->CoEnseignement)
        return true;
    return Protocole(
        corriger, signaler,
        Formater("Le cours de co-enseignement n°%d ne respecte pas les contraintes liées au co-enseignement VOK",
                 int(NVerificationCours())),
        [] { return !CVerificationCours()->CoEnseignement || RespecteCoEnseignement(TypeDomaineHebdomadaire::Toutes()); },
        [] { FixerCoEnseignementCoursCourant(false); });
}

bool VerifierCoursModeRepartitionReel(bool corriger, bool signaler)
{
    const TCours& c = *CVerificationCours();
    const bool pere = c.Parente == ParenteCours::Pere;
    // A father must have a real repartition mode and every other course must have none. After a
    // repair the result is false without a second test, and the co-teaching flag is dropped at the
    // same time.
    if (pere ? c.ModeRepartitionReel != 0 : c.ModeRepartitionReel == 0)
        return true;
    if (signaler)
        Montrer(Formater("ModeRepartitionReel incorrect pour le cours numero %d", int(NVerificationCours())));
    if (corriger) {
        FixerModeRepartitionReelCoursCourant(pere ? 5 : 0);
        FixerCoEnseignementCoursCourant(false);
    }
    return false;
}

bool ChercherNomsGroupesDupliques(std::vector<uint32_t>& relations)
{
    // Works on the current course and gives the relations whose group name is used more than once,
    // sorted by number. Relations 4 "G1", 7 "G2" and 9 "G1" give 4 and 9. Empty names are not
    // duplicates of each other.
    relations.clear();
    std::map<std::string, std::vector<uint32_t>> parNom;
    for (uint32_t r : RelationsDuCours(NVerificationCours())) {
        std::string nom;
        NomGroupeRelation(r, nom);
        if (!nom.empty())
            parNom[nom].push_back(r);
    }
    for (const auto& [nom, liste] : parNom)
        if (liste.size() > 1)
            relations.insert(relations.end(), liste.begin(), liste.end());
    std::sort(relations.begin(), relations.end());
    relations.erase(std::unique(relations.begin(), relations.end()), relations.end());
    return !relations.empty();
}

void CorrigerNomsGroupesDupliques(const std::vector<uint32_t>& relations)
{
    // Every relation that shares a name loses it; none of them keeps it. A course that is not a
    // father is finished at this point.
    for (uint32_t r : relations)
        ModifierNomGroupeRelation(r, "");
    TCours* c = CVerificationCours();
    if (c->Parente != ParenteCours::Pere)
        return;
    // Two sons at the same place: a cell per week kind (A, B) and place of the father's span; a son of
    // every week or fortnightly marks both rows. A son outside the span has no cell and is passed over.
    const uint32_t duree = c->Duree;
    // Row and place make one index, row * duration + place. In a father of duration 4, a son of
    // SemaineB at place 2 takes cell 1 * 4 + 2 = 6.
    std::vector<uint8_t> cellules(size_t(duree) * 2, 0);
    bool collision = false;
    PourChaqueFils([&] {
        const TCours& f = *CVerificationCours();
        for (uint32_t i = 0; i < f.Duree && !collision; ++i) {
            const uint32_t place = f.Place + i;
            if (place >= duree)
                break;
            for (uint8_t ligne = 0; ligne < 2; ++ligne) {
                // Periods below 2 are A and B and mark only the row with their own number; the
                // others mark both. A son of week A and one of week B can thus share a place,
                // while a weekly son collides with either.
                if (f.Periode < 2 && f.Periode != ligne)
                    continue;
                uint8_t& cellule = cellules[size_t(ligne) * duree + place];
                // The cell is looked at before it is marked, so a mark found there comes from an
                // earlier son. Once a collision is known, the remaining places are no longer
                // examined.
                collision = collision || cellule != 0;
                cellule = 1;
            }
        }
    });
    if (!collision)
        return;
    const auto& v = CrochetsDeLaVerificationCours();
    // If the sessions can be generated again on the first try, the course keeps its place. Only
    // when this fails, or when no hook is set, does a placed course go on to the steps below.
    if (v.RegenererSeances && v.RegenererSeances())
        return;
    if (!EstPlace(*c))
        return;
    // The hook is given the state NonPlace and the period the course still has, so the period is
    // changed only after the call. The sessions are then generated a second time, and the answer
    // of that try is not looked at.
    if (v.PlacerCours)
        v.PlacerCours(NVerificationCours(), EtatCours::NonPlace, c->EstExtrait != 0, SemainesCoursCourant(), c->Periode);
    if (c->Periode < 2) {
        c->Periode = PeriodeCours::SemaineQ;
        Ecrire();
    }
    if (v.RegenererSeances)
        v.RegenererSeances();
}

bool VerifierCoursNomsGroupes(bool corriger, bool signaler)
{
    std::vector<uint32_t> relations;
    if (!ChercherNomsGroupesDupliques(relations))
        return true;
    if (signaler) {
        // The names are collected before the correction, which empties them. The set lists each
        // name once, although at least two relations carry it.
        std::set<std::string> noms;
        for (uint32_t r : relations) {
            std::string nom;
            NomGroupeRelation(r, nom);
            noms.insert(nom);
        }
        std::string t;
        for (const std::string& nom : noms)
            t += " \"" + nom + "\" ";
        Montrer(Formater("Duplication du(es) nom(s) de groupe précisé(s) %s pour le cours numero %d", t.c_str(),
                         int(NVerificationCours())));
    }
    if (corriger)
        CorrigerNomsGroupesDupliques(relations);
    return false;
}

bool VerifierCoursConseil(bool corriger, bool signaler)
{
    // Without the hook the council cannot be looked up and the course is accepted. With it, a
    // missing council has no repair: the course is deleted at once, without a second test.
    const auto& existe = CrochetsDeLaVerificationCours().ConseilDuCoursCourantExiste;
    if (!existe || existe())
        return true;
    if (signaler)
        Montrer("Le conseil de classe n'existe pas pour le cours " + TraceVerificationCours());
    if (corriger)
        SupprimerCoursCourant();
    return false;
}

bool VerifierCoursPresident(bool corriger, bool signaler)
{
    const auto& ident = CrochetsExternesDeLaTableCours().IdentPresidentConseil;
    if (!ident)
        return true;
    return Protocole(
        corriger, signaler, "NumeroPresident incorrect pour le cours " + TraceVerificationCours(),
        [&] { return CVerificationCours()->PresidentConseil == 0 || ident(CVerificationCours()->PresidentConseil) != 0; },
        [] { FixerPresidentConseilCoursCourant(0); });
}

bool VerifierCoursSubstitutNormal(bool corriger, bool signaler)
{
    // Without the hook a substitute course counts as conforming. When the hook reports a fault,
    // SansReparation has nothing to mend and `corriger` deletes the course.
    const auto& nonConforme = CrochetsDeLaVerificationCours().SubstitutNonConforme;
    if (!nonConforme)
        return true;
    return SansReparation(corriger, signaler, "Cours normal non conforme pour le cours substitut" + TraceVerificationCours(),
                          [&] { return !nonConforme(); });
}

bool VerifierCoursSubstitutEtat(bool corriger, bool signaler)
{
    return SansReparation(corriger, signaler, "Etat non placé pour le cours substitut" + TraceVerificationCours(),
                          [] { return EstPlace(*CVerificationCours()); });
}

bool VerifierCoursCourant(bool corriger, bool signaler)
{
    using Check = bool (*)(bool, bool);
    // These run for every status and come first. The parentage check must have passed before the
    // teaching checks, because many of those choose their case by Parente or read the father
    // through CoursPere.
    static constexpr Check Communs[] = {VerifierCoursTemporaire, VerifierCoursDeposePar, VerifierCoursLibelle,
                                        VerifierCoursParente};
    // The order matters. The state of a son and the possible weeks are checked before the places
    // and weeks that depend on them: VerifierCoursDomainePlace, for instance, computes from a
    // DomainePotentiel that its own check has already accepted.
    static constexpr Check Enseignement[] = {
        VerifierCoursDuree, VerifierCoursMatiere, VerifierCoursDiscipline, VerifierCoursSite,
        VerifierCoursPonderation, VerifierCoursAlternance, VerifierCoursModalite, VerifierCoursCalendrier,
        VerifierCoursEtatFils, VerifierCoursPereSansFils, VerifierCoursDomainePotentiel, VerifierCoursPlaceNonPlace,
        VerifierCoursDomaineNonPlace, VerifierCoursPeriodeQ, VerifierCoursDomaineVidePlace, VerifierCoursDomainePlace,
        VerifierCoursRessources, VerifierCoursFinJournee, VerifierCoursBitRessourceInutilisee, VerifierCoursGroupeGEP,
        VerifierCoursCoEnseignement, VerifierCoursModeRepartitionReel, VerifierCoursNomsGroupes};
    static constexpr Check Conseil[] = {VerifierCoursConseil, VerifierCoursPresident};
    static constexpr Check Substitut[] = {VerifierCoursSubstitutNormal, VerifierCoursSubstitutEtat};
    TCours* c = CVerificationCours();
    if (!c || XiNumeroCourant(c) == 0)
        return false;
    // The number is kept because it is the only way back to the course once a check has moved the
    // table.
    const uint32_t n = XiNumeroCourant(c);
    // Every check stands on the course: a repair may have moved the table, and a deletion ends the chain.
    auto chaine = [&](std::span<const Check> checks) {
        for (Check check : checks) {
            if (!XiLireArticle(c, n))
                return false;
            // A false ends the chain even when the fault was repaired, except where the check
            // itself answers true after its repair. A course with two independent faults may
            // therefore need a second run before both are found.
            if (!check(corriger, signaler))
                return false;
        }
        return true;
    };
    if (!chaine(Communs))
        return false;
    // A status without a chain of its own passes once the common checks have passed.
    switch (c->StatutCours) {
    case StatutCours::Enseignement: return chaine(Enseignement);
    case StatutCours::ConseilDeClasse: return chaine(Conseil);
    case StatutCours::Remplacement:
    case StatutCours::Annule:
    case StatutCours::Permanence: return chaine(Substitut);
    default: return true;
    }
}

bool VerifierTableCours(bool corriger, bool signaler)
{
    return cadre::VerifierChaqueArticle(TableCours, VerifierCoursCourant, corriger, signaler);
}

bool VerifierCoursGroupesProfesseurs(bool corriger, bool signaler)
{
    TCours* c = CVerificationCours();
    if (!c || c->Parente == ParenteCours::Fils)
        return true;
    const uint32_t cours = XiNumeroCourant(c);
    // Reached through hooks, so both the lookup and the creation of precisions may be absent.
    // Without the lookup no teacher is considered to have one.
    const auto& relations = CrochetsDesRelationsCoursRessource();
    std::vector<std::pair<uint32_t, uint32_t>> professeurs; // (relation, teacher)
    std::vector<uint32_t> groupes;
    for (uint32_t r : RelationsDuCours(cours)) {
        uint8_t genre = 0;
        uint32_t ressource = 0;
        GenreEtRessourceDeRelation(r, genre, ressource);
        if (genre == GenreRessource::Professeur)
            professeurs.emplace_back(r, ressource);
        else if (genre == GenreRessource::Groupe && std::find(groupes.begin(), groupes.end(), ressource) == groupes.end())
            groupes.push_back(ressource);
    }
    // Sorted by teacher so that several relations of one teacher stand side by side. The loop
    // below then counts a teacher only where the number changes: 3, 3, 8 gives two. With fewer
    // than two teachers there is nothing to share out.
    std::sort(professeurs.begin(), professeurs.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    size_t distincts = 0;
    for (size_t i = 0; i < professeurs.size(); ++i)
        distincts += i == 0 || professeurs[i].second != professeurs[i - 1].second;
    if (distincts < 2)
        return true;
    // The teachers of the course who have no precision for the group.
    auto restants = [&](uint32_t groupe) {
        std::vector<std::pair<uint32_t, uint32_t>> reste = professeurs;
        if (relations.PrecisionsDe)
            for (const auto& [precision, relation] : relations.PrecisionsDe(cours, GenreRessource::Groupe, groupe)) {
                const uint32_t professeur = RessourceDeRelation(relation);
                // Removes all the pairs of this teacher, whichever of his relations the precision
                // belongs to.
                std::erase_if(reste, [&](const auto& p) { return p.second == professeur; });
            }
        return reste;
    };
    bool resultat = true;
    for (uint32_t groupe : groupes) {
        auto reste = restants(groupe);
        if (reste.size() < 2)
            continue;
        resultat = false;
        if (signaler)
            Montrer("Le groupe numéro " + groupes::TracerGroupe(groupe, 1u | 1u << 3) +
                    " voit plusieurs professeurs du cours numéro :" + TracerCours(cours, 1));
        if (!corriger)
            continue;
        // Each remaining teacher gets a precision for the group. The list is then built again from
        // the stored precisions, so a creation that had no effect is noticed. Without the hook the
        // list is unchanged and the course is deleted.
        if (relations.CreerPrecision)
            for (const auto& [relation, professeur] : reste)
                relations.CreerPrecision(relation, cours, professeur, GenreRessource::Groupe, groupe);
        if (restants(groupe).size() < 2)
            continue;
        if (signaler)
            Montrer("Correction impossible pour le cours " + TracerCours(cours, 1));
        XiPositionGuard garde(c);
        if (XiLireArticle(c, cours))
            SupprimerCoursCourant();
        // The course may be gone, so the other groups are not examined.
        return false;
    }
    return resultat;
}

int32_t SupprimerCoursDesynchronise()
{
    const uint32_t n = NVerificationCours();
    const uint32_t pere = IdentRelationCoursPere(n);
    // The same three conditions as in VerifierCoursParente, but here a disagreement deletes the
    // course instead of rewriting it from the relations. The course to judge must be the current
    // record.
    if (CVerificationCours()->Parente != StatutRelationCours(n) || CVerificationCours()->CoursPere != pere || (pere != n && NombreCoursFils(n) > 0))
        SupprimerCoursCourant();
    return 0;
}

void RenumeroterCours()
{
    TCours* c = CVerificationCours();
    cadre::EtatTable* e = cadre::Etat(TableCours);
    if (!c || !e)
        return;
    XiPositionGuard garde(c);
    // Idents 0 to n - 1 going up, then each one more going down: no two records ever share an Ident.
    uint32_t compteur = 0;
    // Idents 3, 7 and 9 become 0, 1 and 2 here, then 1, 2 and 3 on the way down. Numbering from 1
    // directly could clash: with 0 and 1, the first record would become 1 while the second still
    // holds it. Since the order of the records does not change, the walk along this same index
    // stays valid.
    for (bool ok = XiPremier(c, IndexCours::Ident); ok;) {
        const uint32_t n = XiNumeroCourant(c);
        c->Ident = compteur;
        if (XiModifier(c))
            ++compteur;
        // Read again by its number, so that the next step along the index starts from the key just
        // written.
        if (!XiLireArticle(c, n))
            break;
        ok = XiSuivant(c, IndexCours::Ident);
    }
    e->dernierIdent = compteur + 1;
    for (bool ok = XiDernier(c, IndexCours::Ident); ok;) {
        const uint32_t n = XiNumeroCourant(c);
        // Going down, the highest Ident moves first and frees its value for the record below it.
        ++c->Ident;
        XiModifier(c);
        if (!XiLireArticle(c, n))
            break;
        ok = XiPrecedent(c, IndexCours::Ident);
    }
}

void InscrireVerificationCours()
{
    VOK_UNITE_INSCRITE();
    AccesPrecisionsCours& precisions = CrochetsDApresChargement().Precisions;
    precisions.PourChaqueCoursOrdinaire = [](const std::function<void(uint32_t)>& traiter) {
        for (uint32_t cours : cadre::NumerosDansIndex(TableCours, 0))
            if (ParenteCoursDe(cours) != ParenteCours::Fils)
                traiter(cours);
    };
    // The guard lets the loading step ask about any course without losing its own position. A
    // course that cannot be read has no duplicates.
    precisions.NomsGroupesEnDouble = [](uint32_t cours) {
        TCours* c = CVerificationCours();
        if (!c)
            return false;
        XiPositionGuard garde(c);
        std::vector<uint32_t> relations;
        return XiLireArticle(c, cours) && ChercherNomsGroupesDupliques(relations);
    };
    precisions.Corriger = [](uint32_t cours) {
        TCours* c = CVerificationCours();
        if (!c)
            return;
        XiPositionGuard garde(c);
        std::vector<uint32_t> relations;
        // The duplicates are searched again here, so the caller passes only the number of the
        // course and needs no list from an earlier question.
        if (XiLireArticle(c, cours) && ChercherNomsGroupesDupliques(relations))
            CorrigerNomsGroupesDupliques(relations);
    };
    precisions.Extraire = [](const std::vector<uint32_t>& cours) {
        TCours* c = CVerificationCours();
        if (!c)
            return;
        XiPositionGuard garde(c);
        // Every mark is cleared before the given courses are marked, so that nothing from an
        // earlier selection remains. An empty list therefore leaves no course extracted.
        for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
            if (XiLireArticle(c, n) && c->EstExtrait) {
                c->EstExtrait = false;
                XiModifier(c);
            }
        for (uint32_t n : cours)
            if (XiLireArticle(c, n)) {
                c->EstExtrait = true;
                XiModifier(c);
            }
    };
    // Course relations rebuilt: the courses that disagree with them go, then every course is checked
    // again on what older versions left wrong; last, the courses kept take the Idents 1 to n.
    InscrireEtapeConversion(EtapeConversion::RelationsCours13056, [](const TContexteConversion&) {
        TCours* c = CVerificationCours();
        if (!c)
            return;
        XiPositionGuard garde(c);
        for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0))
            if (XiLireArticle(c, n))
                SupprimerCoursDesynchronise();
        // The numbers are asked for again, after the deletions of the first pass.
        for (uint32_t n : cadre::NumerosDansIndex(TableCours, 0)) {
            // A false from a check does not tell a repair from a deletion, so the course is read
            // again by its number. If that fails the course is gone and is skipped; if it succeeds
            // the next checks work on the fresh record. The repairs here show no message.
            auto lire = [&] { return XiLireArticle(c, n); };
            if (!lire())
                continue;
            if (c->StatutCours == StatutCours::Enseignement && c->Parente != ParenteCours::Fils &&
                !VerifierCoursGroupeGEP(true, false) && !lire())
                continue;
            if (c->StatutCours == StatutCours::ConseilDeClasse && !VerifierCoursConseil(true, false) && !lire())
                continue;
            std::vector<uint32_t> relations;
            if (c->Parente != ParenteCours::Fils && ChercherNomsGroupesDupliques(relations)) {
                CorrigerNomsGroupesDupliques(relations);
                if (!lire())
                    continue;
            }
            if (c->Etat == EtatCours::EnEchec && !VerifierCoursPlaceNonPlace(true, false) && !lire())
                continue;
            // Last in the loop because an unplaced substitute course is deleted here, and nothing
            // after it needs the record.
            if (c->StatutCours >= StatutCours::Remplacement && c->StatutCours <= StatutCours::Permanence)
                VerifierCoursSubstitutEtat(true, false);
        }
        // Only after all the deletions, so that the Idents of the remaining courses follow one
        // another without gaps.
        RenumeroterCours();
    });
}
