/*
 * Turns the copy of one failure into text for the user: what is concerned, what goes wrong and
 * what could be relaxed, and marks the records concerned for the current lists.
 * CreerInterpretation picks a class from the run mode and, for resource and service runs, from
 * whether kinds remain beyond occupation and unavailability; the object then owns its failure and
 * only reads it. Wording is glued together from dictionary entries, whose own spaces and commas
 * the code relies on. The Extraire methods clear old marks, set new ones and refresh the display
 * last. IdentifiantEchec condenses a failure to a 32-bit number.
 */
#include "coherence/WinCoherenceInterpretation.h"

#include "coherence/Ressources.h"
#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/base/Format.h"
#include "framework/base/Octets.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "model/records/Cours.h"
#include "model/courses/ExtractionCours.h"
#include "model/courses/FamilleCours.h"
#include "model/courses/TableCours.h"
#include "model/courses/TextesCours.h"
#include "model/records/FrequencesCours.h"
#include "model/records/GenresRessources.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"

#include <zlib.h>

#include <algorithm>

namespace {

// Every course's mark cleared, son courses included: a son course left marked would not bring its complex
// course back when it is marked again.
void ViderExtractionCours()
{
    FixerExtractionTousCours(false);
    PropagerExtractionAuxFils(false);
}

TypeDiagnostics KCoherenceInterpretation(std::initializer_list<int32_t> types)
{
    TypeDiagnostics d;
    for (int32_t t : types)
        d.Inclure(t);
    return d;
}

// CreerInterpretation takes this set and the next away from a failure's kinds. In a resource run
// {47, 29} leaves nothing and counts as occupation, while {47, 5} leaves 5 and gets a maxima
// explanation.
const TypeDiagnostics TypesOccupation = KCoherenceInterpretation({47, 48, 49});
const TypeDiagnostics TypesIndispos = KCoherenceInterpretation({29, 30, 31, 32, 42, 43, 44, 51, 52});
// Within this range, 4, 5 and 6 are also read one by one, as the maxima of the day, the morning
// and the afternoon.
const TypeDiagnostics TypesMaximaTous = TypeDiagnostics::DeA(4, 11);
const TypeDiagnostics TypesPoidsTous = TypeDiagnostics::DeA(33, 36);

// True when the two sets share at least one kind; an empty set on either side gives false.
bool Un(TypeDiagnostics types, TypeDiagnostics famille) { return !(types & famille).EstVide(); }

// Names and labels set between tags pass through here. A part's name can carry its class in angle
// brackets, which would otherwise be read as a tag.
std::string Html(std::string_view texte) { return TNoeudTexteHtml::EchapperHtml(texte, true); }

// A part of class is named with its class ("<6A> 6A1") unless the class is named already.
std::string Nom(uint8_t genre, uint32_t numero, int32_t formePartie = 2)
{
    std::string texte;
    NomRessource(genre, numero, 0, texte, formePartie);
    return texte;
}

// Lowers only the first byte, for forms placed inside a sentence. An empty text, or one that
// starts with another byte, comes back as it is.
std::string Minuscule(std::string_view forme)
{
    // The forms start with an ASCII capital.
    std::string texte(forme);
    if (!texte.empty() && texte[0] >= 'A' && texte[0] <= 'Z')
        texte[0] = char(texte[0] - 'A' + 'a');
    return texte;
}

std::string Tiret(std::string ligne) { return TraduireCle("WinCoherenceInterpretation_RS_Tiret") + ligne; }

// The constraint values of a resource (teacher or class), zeros for the others.
TContraintesRessource Contraintes(uint8_t genre, uint32_t numero)
{
    if (genre != GenreVerif::Professeur && genre != GenreVerif::Classe)
        return {};
    return LireContraintesRessource(genre, numero);
}

bool AMaxima(const TContraintesRessource& c)
{
    return c[ValeurContrainte::MaxJour] != 0 || c[ValeurContrainte::MaxMatin] != 0 || c[ValeurContrainte::MaxApresMidi] != 0;
}
bool APlagesLibres(const TContraintesRessource& c)
{
    return c[ValeurContrainte::JoursLibres] != 0 || c[ValeurContrainte::DemiJourneesLibres] != 0;
}
bool ADemiJournees(const TContraintesRessource& c)
{
    // Eight or more counts as no limit: 8 mornings and 8 afternoons without a rule per day give
    // false, 7 mornings give true.
    return c[ValeurContrainte::MaxMatins] < 8 || c[ValeurContrainte::MaxApresMidis] < 8 ||
           c[ValeurContrainte::DemiJourneeParJour] != 0;
}
bool AEcourtes(const TContraintesRessource& c)
{
    // A count and a place are both needed: a count of 2 with a place of 0 doesn't make the
    // constraint count.
    return (c[ValeurContrainte::NombreMatinsEcourtes] != 0 && c[ValeurContrainte::PlaceMatinsEcourtes] != 0) ||
           (c[ValeurContrainte::NombreApresMidisEcourtes] != 0 && c[ValeurContrainte::PlaceApresMidisEcourtes] != 0);
}

// The default has no wording. Both callers deal with Aucune before they come here, because Tiret
// would turn the empty text into a line that holds nothing but its prefix.
std::string LigneCategorieCroisee(uint8_t categorie, const std::string& o, const std::string& o2)
{
    switch (categorie) {
    case GenreIndispo::CoursSeul:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndisposCoursCommuns") + o +
               TraduireCle("WinCoherenceInterpretation_RS_et") + " " + o2;
    case GenreIndispo::RessourceSeule:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") + o +
               TraduireCle("WinCoherenceInterpretation_RS_etOu") + o2;
    case GenreIndispo::LesDeux:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") + o +
               TraduireCle("WinCoherenceInterpretation_RS_etOu") + o2 +
               TraduireCle("WinCoherenceInterpretation_RS_etOuCoursCommuns");
    default:
        return {};
    }
}

// ---- The six explanations -------------------------------------------------------------------------

class TInterpretationEchecSimpleOccupation : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    std::string TexteEnonce() const override;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
};

// Inherits the occupation statement, so the parts of a class are listed here too; only the problem
// and the advice differ.
class TInterpretationEchecSimpleMaxima : public TInterpretationEchecSimpleOccupation {
public:
    using TInterpretationEchecSimpleOccupation::TInterpretationEchecSimpleOccupation;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
};

// Chosen for the services mode when no kind remains beyond occupation and unavailability. The
// texts name both genres of the failure, so GenreAssocie has to be right as well as GenreEchec.
class TInterpretationEchecCroiseOccupation : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
};

class TInterpretationEchecCroiseMaxima : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
};

// Replaces the statement, the marking and the detail as well, because the failure's number is a
// course record here and the base versions would use it as a resource.
class TInterpretationEchecCoursNonPlacable : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    std::string TexteEnonce() const override;
    void Extraire() const override;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
    std::string TexteDetail() const override;
};

class TInterpretationEchecMatiere : public TInterpretationEchec {
public:
    using TInterpretationEchec::TInterpretationEchec;
    std::string TexteEnonce() const override;
    void Extraire() const override;
    std::string TexteProbleme() const override;
    void Suggestions(std::vector<std::string>& lignes) const override;
};

// The parts line of a class's statement: "<p>&nbsp;&nbsp;label : first, second...<p>".
std::string LigneParties(const std::vector<uint32_t>& parties)
{
    if (parties.empty())
        return {};
    const std::string libelle = parties.size() == 1 ? LibelleGenreRessource(GenreVerif::PartieDeClasse)
                                                    : TraduireCle("WinConstParties");
    std::string texte = "<p>&nbsp;&nbsp;" + Html(libelle) + " : " + Html(Nom(GenreVerif::PartieDeClasse, parties[0], 0));
    for (size_t i = 1; i < parties.size(); ++i)
        texte += ", " + Html(Nom(GenreVerif::PartieDeClasse, parties[i], 0));
    return texte + "<p>";
}

// The lines that the constraint families of a failure suggest, without naming the resource (`o` empty)
// or naming it.
void LignesFamilles(TypeDiagnostics types, const std::string& o, std::vector<std::string>& lignes)
{
    // One line covers the whole maxima range, whichever of its kinds failed; the other three
    // families are single kinds.
    if (Un(types, TypesMaximaTous))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AugmenterMaxima") + o));
    if (types.Contient(DiagPlageHoraireGarantie))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerPlages") + o));
    if (types.Contient(DiagDemiJourneeTravaillee))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AugmenterDemiJournees") + o));
    if (types.Contient(DiagJoursEcourtesGarantis))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerEcourtes") + o));
}

// A weight kind brings two lines. Only the second names the resource, since the limits are values
// of the whole checker and not of one resource.
void LignesPoids(TypeDiagnostics types, const std::string& o, std::vector<std::string>& lignes)
{
    if (!Un(types, TypesPoidsTous))
        return;
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AugmenterLimitesPoids")));
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerPoids") + o));
}

// Unlike the crossed version, the default gives advice: with no unavailability involved, shorter
// courses are what is left to suggest. TInterpretationEchecSimpleMaxima doesn't call this for
// Aucune, as it adds that same line itself at the end and would show it twice.
std::string LigneCategorieSimple(uint8_t categorie, const std::string& o)
{
    switch (categorie) {
    case GenreIndispo::CoursSeul:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndisposCours") + o;
    case GenreIndispo::RessourceSeule:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") + o;
    case GenreIndispo::LesDeux:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndisposCoursOu") + o;
    default:
        return TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeCours") + o;
    }
}

// Simple occupation ----------------------------------------------------------------------------------

std::string TInterpretationEchecSimpleOccupation::TexteEnonce() const
{
    std::string texte = TInterpretationEchec::TexteEnonce();
    // Parts are shown only in the plain resource mode. A ClassesAvecEquipe failure also uses this
    // class and gets the base statement alone.
    if (FEchec->ModeVerification == ModeVerification::Ressources && FEchec->GenreEchec == GenreVerif::Classe)
        texte += LigneParties(Liste(1));
    return texte;
}

std::string TInterpretationEchecSimpleOccupation::TexteProbleme() const
{
    std::string texte = FormesGenre(FEchec->GenreEchec).Sujet;
    // NombrePartenaires stops at 2, so this means two or more; a single partner gets the same
    // wording as none.
    const bool plusieurs = NombrePartenaires() == 2;
    switch (GenreIndisponibiliteEchec()) {
    case GenreIndispo::CoursSeul:
        return texte + TraduireCle("WinCoherenceInterpretation_RS_ATropDIndiposCours");
    case GenreIndispo::RessourceSeule:
        return texte + (plusieurs ? TraduireCle("WinCoherenceInterpretation_RS_ATropDIndiposAvecProfs")
                                  : TraduireCle("WinCoherenceInterpretation_RS_ATropDIndispos"));
    case GenreIndispo::LesDeux:
        return texte + (plusieurs ? TraduireCle("WinCoherenceInterpretation_RS_ATropDIndiposAvecProfsEtCours")
                                  : TraduireCle("WinCoherenceInterpretation_RS_ATropDIndiposAvecCours"));
    default:
        return texte + TraduireCle("WinCoherenceInterpretation_RS_ATropDeCours");
    }
}

void TInterpretationEchecSimpleOccupation::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    lignes.push_back(Tiret(LigneCategorieSimple(GenreIndisponibiliteEchec(), FormesGenre(FEchec->GenreEchec).De)));
}

// Simple maxima --------------------------------------------------------------------------------------

std::string TInterpretationEchecSimpleMaxima::TexteProbleme() const
{
    const TypeDiagnostics t = FEchec->Types;
    const uint8_t categorie = GenreIndisponibiliteEchec();
    // f counts causes and picks the grammar: below 2 the plain entries are used, from 2 the
    // entries meant for a combination. Maxima alone give 1, maxima with weights give 2, and maxima
    // with an unavailability of both course and resource give 1 + 2 = 3.
    int32_t f = (Un(t, TypesMaximaTous) ? 1 : 0) + (Un(t, TypesPoidsTous) ? 1 : 0) +
                (t.Contient(DiagPlageHoraireGarantie) ? 1 : 0) + (t.Contient(DiagDemiJourneeTravaillee) ? 1 : 0);
    f += categorie == GenreIndispo::LesDeux ? 2 : (categorie != GenreIndispo::Aucune ? 1 : 0);
    const bool une = f < 2;

    std::string texte;
    if (Un(t, TypesMaximaTous)) {
        texte += une ? TraduireCle("WinCoherenceInterpretation_RS_MaximaHoraires")
                     : TraduireCle("WinCoherenceInterpretation_RS_desMaximaHoraires");
        const TContraintesRessource c = Contraintes(FEchec->GenreEchec, FEchec->Numero);
        const bool jour = c[ValeurContrainte::MaxJour] != 0, matin = c[ValeurContrainte::MaxMatin] != 0,
                   apresMidi = c[ValeurContrainte::MaxApresMidi] != 0;
        // Details are added only when the resource has a maximum that the failure doesn't name.
        // With day and morning maxima set and only kind 4 in the failure, the day is named; with 4
        // and 5 both present, the general words are enough.
        const bool nonTenu = (jour && !t.Contient(4)) || (matin && !t.Contient(5)) || (apresMidi && !t.Contient(6));
        if (nonTenu) {
            std::vector<std::string> noms;
            if (t.Contient(4))
                noms.push_back(TraduireCle("WinCoherenceInterpretation_RS_Journee"));
            if (t.Contient(5))
                noms.push_back(TraduireCle("WinCoherenceInterpretation_RS_Matin"));
            if (t.Contient(6))
                noms.push_back(TraduireCle("WinCoherenceInterpretation_RS_ApresMidi"));
            // When the failure holds none of 4, 5 and 6 but another kind of the range, there is no
            // name to join and the general words stand alone.
            for (size_t i = 0; i < noms.size(); ++i)
                texte += (i > 0 ? TraduireCle("WinCoherenceInterpretation_RS_et") : std::string()) + noms[i];
        }
    }
    if (Un(t, TypesPoidsTous))
        texte += une ? TraduireCle("WinCoherenceInterpretation_RS_PoidsPedagogiques")
                     : TraduireCle("WinCoherenceInterpretation_RS_desPoidsPedagogiques");
    if (t.Contient(DiagPlageHoraireGarantie))
        texte += une ? TraduireCle("WinCoherenceInterpretation_RS_PlagesLibresGaranties")
                     : TraduireCle("WinCoherenceInterpretation_RS_desPlagesLibresGaranties");
    if (t.Contient(DiagDemiJourneeTravaillee))
        texte += une ? TraduireCle("WinCoherenceInterpretation_RS_DemiJourneesTravaillees")
                     : TraduireCle("WinCoherenceInterpretation_RS_desDemiJourneesTravaillees");
    if (t.Contient(DiagJoursEcourtesGarantis))
        texte += une ? TraduireCle("WinCoherenceInterpretation_RS_JoursEcourtesGarantis")
                     : TraduireCle("WinCoherenceInterpretation_RS_desJoursEcourtesGarantis");
    // A combination entry can start with a comma that parts it from the entry before. The first
    // has none before it, so its comma goes.
    if (!une && !texte.empty() && texte[0] == ',')
        texte.erase(0, 1);

    if (Un(t, TypesIndispos)) {
        // The entries above were already chosen with une, so this raise affects only the frame of
        // the sentence: one counted cause and an unavailability kind make at least 2 and are
        // worded as a combination.
        ++f;
        if (categorie == GenreIndispo::CoursSeul) {
            texte += TraduireCle("WinCoherenceInterpretation_RS_etDesIndisposCours");
        } else {
            texte += TraduireCle("WinCoherenceInterpretation_RS_etDesIndispos");
            if (NombrePartenaires() == 2)
                texte += TraduireCle("WinCoherenceInterpretation_RS_etDesIndisposAvecProfs");
        }
    } else if (const size_t virgule = texte.rfind(','); virgule != std::string::npos) {
        // With no unavailability to close the list, the last comma becomes the "and" entry. With
        // three causes that each bring a leading comma, that is the one before the third.
        texte.replace(virgule, 1, TraduireCle("WinCoherenceInterpretation_RS_et"));
    }

    // With a single cause the text itself is the subject, so the verb is plural; with several, the
    // combination is the subject and the verb is singular.
    if (f < 2)
        texte += TraduireCle("WinCoherenceInterpretation_RS_nePermettentPas");
    else
        texte = TraduireCle("WinCoherenceInterpretation_RS_LaCombinaisonDes") + texte +
                TraduireCle("WinCoherenceInterpretation_RS_nePermetPas");
    return texte + TraduireCle("WinCoherenceInterpretation_RS_DeToutPlacer");
}

void TInterpretationEchecSimpleMaxima::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    const TypeDiagnostics t = FEchec->Types;
    const std::string o = FormesGenre(FEchec->GenreEchec).De;
    if (const uint8_t categorie = GenreIndisponibiliteEchec(); categorie != GenreIndispo::Aucune)
        lignes.push_back(Tiret(LigneCategorieSimple(categorie, o)));
    LignesFamilles(t, o, lignes);
    LignesPoids(t, o, lignes);
    // Added whatever the kinds are, so the list of advice is never empty.
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeCours") + o));
}

// Crossed occupation ---------------------------------------------------------------------------------

std::string TInterpretationEchecCroiseOccupation::TexteProbleme() const
{
    // The subject forms go inside a dictionary sentence, in this order, so their opening capital
    // is lowered.
    const std::string s = Minuscule(FormesGenre(FEchec->GenreEchec).Sujet);
    const std::string s2 = Minuscule(FormesGenre(FEchec->GenreAssocie).Sujet);
    switch (GenreIndisponibiliteEchec()) {
    case GenreIndispo::CoursSeul:
        return TraduireCleFormat("WinCoherenceInterpretation_RS_TropPeuDisposCommunesCours", {s, s2});
    case GenreIndispo::RessourceSeule:
        return TraduireCleFormat("WinCoherenceInterpretation_RS_TropPeuDisposCommunes", {s, s2});
    case GenreIndispo::LesDeux:
        return TraduireCleFormat("WinCoherenceInterpretation_RS_TropPeuDisposCommunesEtCours", {s, s2});
    default:
        return TraduireCleFormat("WinCoherenceInterpretation_RS_TropCoursCommuns", {s, s2});
    }
}

void TInterpretationEchecCroiseOccupation::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    const std::string o = FormesGenre(FEchec->GenreEchec).De, o2 = FormesGenre(FEchec->GenreAssocie).De;
    const uint8_t categorie = GenreIndisponibiliteEchec();
    if (categorie == GenreIndispo::Aucune)
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeCoursCommuns") + o +
                               TraduireCle("WinCoherenceInterpretation_RS_et") + " " + o2));
    else
        lignes.push_back(Tiret(LigneCategorieCroisee(categorie, o, o2)));
}

// Crossed maxima -------------------------------------------------------------------------------------

std::string TInterpretationEchecCroiseMaxima::TexteProbleme() const
{
    // The sentence names only the two genres, whichever constraints failed; Suggestions goes
    // through them family by family.
    return TraduireCleFormat("WinCoherenceInterpretation_RS_TropContraintesCroiseesDe",
                             {FormesGenre(FEchec->GenreEchec).De, FormesGenre(FEchec->GenreAssocie).De});
}

void TInterpretationEchecCroiseMaxima::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    const TypeDiagnostics t = FEchec->Types;
    const std::string o = FormesGenre(FEchec->GenreEchec).De, o2 = FormesGenre(FEchec->GenreAssocie).De;
    if (const uint8_t categorie = GenreIndisponibiliteEchec(); categorie != GenreIndispo::Aucune)
        lignes.push_back(Tiret(LigneCategorieCroisee(categorie, o, o2)));

    // The constraints are read when the advice is built, not taken from the failure copy, which
    // holds the kinds but not who has which value. List 2 gives the partners, all of the genre
    // GenreAssocie.
    const TContraintesRessource propre = Contraintes(FEchec->GenreEchec, FEchec->Numero);
    std::vector<TContraintesRessource> partenaires;
    for (uint32_t p : Liste(2))
        partenaires.push_back(Contraintes(FEchec->GenreAssocie, p));
    // The resource and the partners that have such a constraint: "O et/ou O2", one of them, or nothing.
    auto nommer = [&](bool (*a)(const TContraintesRessource&)) -> std::string {
        // Where the resource has a day maximum and no partner has a maximum, AMaxima gives o
        // alone; where a partner has one too, both are joined by the "et/ou" entry. Where neither
        // has one, the line stays without a name.
        const bool lui = a(propre);
        const bool autre = std::any_of(partenaires.begin(), partenaires.end(), a);
        if (lui && autre)
            return o + TraduireCle("WinCoherenceInterpretation_RS_etOu") + o2;
        return lui ? o : (autre ? o2 : std::string());
    };
    // LignesFamilles isn't used here because it takes one name for all families, while each family
    // can have a different holder.
    if (Un(t, TypesMaximaTous))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AugmenterMaxima") + nommer(AMaxima)));
    if (t.Contient(DiagPlageHoraireGarantie))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerPlages") + nommer(APlagesLibres)));
    if (t.Contient(DiagDemiJourneeTravaillee))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AugmenterDemiJournees") + nommer(ADemiJournees)));
    if (t.Contient(DiagJoursEcourtesGarantis))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerEcourtes") + nommer(AEcourtes)));
    // No holder is named for the weights, since the constraint values read above aren't consulted
    // for them.
    LignesPoids(t, std::string(), lignes);
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeCoursCommuns") + o +
                           TraduireCle("WinCoherenceInterpretation_RS_et") + " " + o2));
}

// Course without a place -----------------------------------------------------------------------------

std::string TInterpretationEchecCoursNonPlacable::TexteEnonce() const
{
    TCours* c = TableCoursCourante();
    if (!c)
        return {};
    // The read replaces the table's current record, so the guard must exist before it. The text
    // calls below take no course number and work on the record just read.
    XiPositionGuard garde(c);
    if (!XiLireArticle(c, FEchec->Numero))
        return "<p></p>";
    const TypeDomaineHebdomadaire semaines = FEchec->Semaines;
    std::string texte;
    std::string professeurs;
    TexteProfesseursDuCours(std::string(), semaines, professeurs);
    std::string autres;
    uint8_t genres = 0;
    TexteRessourcesDuCours(genres, std::string(), semaines, autres);
    if (c->Parente == ParenteCours::Fils) {
        texte = TraduireCle("WinCoherenceInterpretation_RS_CoursFilsDe");
    } else {
        // Complex: more than one teacher, or more than one class or part, in the failure's weeks.
        std::string separes;
        // Asking for the teachers again with a control character between them tells one from
        // several without a count. An ordinary separator such as a comma could also occur inside a
        // name.
        TexteProfesseursDuCours("\x1F", semaines, separes);
        const bool plusieursProfs = separes.find('\x1F') != std::string::npos;
        const bool complexe = c->Parente != ParenteCours::Simple || plusieursProfs || NombreRessourcesDuCours(semaines) > 1;
        texte = complexe ? TraduireCle("WinCoherenceInterpretation_RS_CoursComplexeDe")
                         : TraduireCle("WinCoherenceInterpretation_RS_CoursSimpleDe");
    }
    texte += TexteDureeInterpretation(c->Duree);
    // A son course is only a piece of its father, so the father's duration follows in brackets
    // after its own.
    if (c->Parente == ParenteCours::Fils) {
        const uint32_t duree = DureeCours(c->CoursPere);
        texte += " (" + TraduireCle("WinCoherenceInterpretation_RS_Pere") + " " + TexteDureeInterpretation(duree) + ")";
    }
    // A course held in weeks A and B is the plain case and gets no mention; any other period adds
    // its frequency.
    if (c->Periode != PeriodeCours::SemaineAB) {
        bool fixe = false;
        texte += ", " + TexteFrequenceCoursCourant(fixe);
    }
    texte += " : " + professeurs;
    if (!autres.empty())
        texte += ", " + autres;
    // Escaped in one go here, so the pieces gathered above must still be raw text; escaping one of
    // them earlier would escape it twice.
    return "<p>" + Html(texte) + "</p>";
}

// Leaves the marks of resources as they are, unlike the base version. The old course marks go
// first and the refresh comes last, so the display is rebuilt from this one course.
void TInterpretationEchecCoursNonPlacable::Extraire() const
{
    ViderExtractionCours();
    ExtraireCours(FEchec->Numero, true);
    ActualiserAffichages();
}

std::string TInterpretationEchecCoursNonPlacable::TexteProbleme() const
{
    const TypeDiagnostics t = FEchec->Types;
    std::string texte = TraduireCle("WinCoherenceInterpretation_RS_CoursImplacable");
    bool cause = false;
    // With occupation kinds alone there is no cause to name and the sentence ends at once. {47,
    // 40} leaves 40, so the sentence goes on with the half-board cause.
    if (!(t - TypesOccupation).EstVide()) {
        texte += TraduireCle("WinCoherenceInterpretation_RS_duFait");
        if (t.Contient(DiagRecreation)) {
            texte += TraduireCle("WinCoherenceInterpretation_RS_desRecreations");
            cause = true;
        }
        // Two kinds share this wording, which is added once even when both are present.
        if (t.Contient(40) || t.Contient(41)) {
            texte += TraduireCle("WinCoherenceInterpretation_RS_deLaDemiPension");
            cause = true;
        }
        switch (GenreIndisponibiliteEchec()) {
        case GenreIndispo::CoursSeul:
            texte += TraduireCle("WinCoherenceInterpretation_RS_desIndisposDuCours");
            cause = true;
            break;
        case GenreIndispo::RessourceSeule:
            texte += TraduireCle("WinCoherenceInterpretation_RS_desIndisposDesRessources");
            cause = true;
            break;
        case GenreIndispo::LesDeux:
            texte += TraduireCle("WinCoherenceInterpretation_RS_desIndisposCoursEtRessources");
            cause = true;
            break;
        default:
            break;
        }
        // "du fait" with no cause named would leave the sentence hanging.
        if (!cause)
            texte.resize(texte.size() - TraduireCle("WinCoherenceInterpretation_RS_duFait").size());
    }
    // Every cause ends with a comma, which becomes the full stop; otherwise one is added.
    if (!texte.empty() && texte.back() == ',')
        texte.back() = '.';
    else
        texte += '.';
    return texte;
}

void TInterpretationEchecCoursNonPlacable::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    if (FEchec->Types.Contient(DiagRecreation))
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_IgnorerRecreations")));
    switch (GenreIndisponibiliteEchec()) {
    case GenreIndispo::CoursSeul:
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") +
                               TraduireCle("WinCoherenceInterpretation_RS_duCoursSeul")));
        break;
    case GenreIndispo::RessourceSeule:
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") +
                               TraduireCle("WinCoherenceInterpretation_RS_deSesRessources")));
        break;
    case GenreIndispo::LesDeux:
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos") +
                               TraduireCle("WinCoherenceInterpretation_RS_duCoursOuDeSesRessources")));
        break;
    default:
        break;
    }
    // These two lines are added for every failure, so there is advice even when the kinds match no
    // case above.
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeDuCours")));
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_ScinderCours")));
}

std::string TInterpretationEchecCoursNonPlacable::TexteDetail() const
{
    // The base detail also counts the listed courses and splits off what can be placed; a course
    // tested alone shows only its duration. A total of 3 is shown as 1.5 places, hence the
    // division by a double.
    return "<p>" + TraduireCle("WinCoherenceInterpretation_RS_DureeAPlacer") + " " +
           TexteDureeInterpretation(FEchec->DureeAPlacer() / 2.0) + "</p>";
}

// Subjects -------------------------------------------------------------------------------------------

std::string TInterpretationEchecMatiere::TexteEnonce() const
{
    // CreerInterpretation builds this class for the mode by subject only, so the genre is tested
    // before the parts are listed but not the mode, unlike in the occupation statement.
    std::string texte = TInterpretationEchec::TexteEnonce();
    if (FEchec->GenreEchec == GenreVerif::Classe)
        texte += LigneParties(Liste(1));
    std::string matieres;
    // The separator depends on what is already gathered, so the first subject gets none. Each
    // label is escaped by itself, and the finished list must not be escaped again below.
    for (uint32_t m : Liste(4))
        matieres += (matieres.empty() ? "" : ", ") + Html(LibelleMatiere(m));
    return texte + "<p>" + Html(TraduireCle("WinCoherenceInterpretation_RS_Matieres")) + matieres + "</p>";
}

void TInterpretationEchecMatiere::Extraire() const
{
    // Subjects are marked in addition to resources and courses. The refresh comes once, after all
    // three, or the rebuilt list would miss the later marks.
    ExtraireRessources();
    ExtraireCoursDeLEchec();
    FixerExtractionToutesMatieres(false);
    for (uint32_t m : Liste(4))
        FixerExtractionMatiere(m, true);
    ActualiserAffichages();
}

std::string TInterpretationEchecMatiere::TexteProbleme() const
{
    std::string texte;
    // The count stops at 2, so the default covers two partners or more.
    switch (NombrePartenaires()) {
    case 0:
        texte = TraduireCle("WinCoherenceInterpretation_RS_LesContraintesClasse");
        break;
    case 1:
        texte = TraduireCle("WinCoherenceInterpretation_RS_LesContraintesCroisees");
        break;
    default:
        texte = TraduireCle("WinCoherenceInterpretation_RS_LesContraintesClasseEtIntersectonProfs");
        break;
    }
    return texte + TraduireCle("WinCoherenceInterpretation_RS_nePermettentPas") +
           TraduireCle("WinCoherenceInterpretation_RS_DeToutPlacer");
}

void TInterpretationEchecMatiere::Suggestions(std::vector<std::string>& lignes) const
{
    lignes.clear();
    const TypeDiagnostics t = FEchec->Types;
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_AssouplirContraintesMatieres")));
    const uint8_t categorie = GenreIndisponibiliteEchec();
    // Two wordings are enough here: LesDeux shares the line of RessourceSeule. The advice doesn't
    // name the resource, which is why the helpers below get an empty text.
    if (categorie == GenreIndispo::CoursSeul)
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndisposCours")));
    else if (categorie != GenreIndispo::Aucune)
        lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerIndispos")));
    LignesFamilles(t, std::string(), lignes);
    LignesPoids(t, std::string(), lignes);
    lignes.push_back(Tiret(TraduireCle("WinCoherenceInterpretation_RS_DiminuerDureeCours")));
}

} // namespace

// ---- Base -----------------------------------------------------------------------------------------

TFormesGenre FormesGenre(uint8_t genre)
{
    // The forms are kept whole for each genre because French joins preposition and article
    // differently, "du cours" but "de la classe", so they can't be built from the noun alone. The
    // braces fill the struct by position: subject, form with "de", then the same two in the
    // plural. A genre without a case, such as a part of class, gets the words for a resource in
    // general.
    switch (genre) {
    case GenreVerif::Professeur:
        return {TraduireCle("WinCoherenceInterpretation_RS_LeProf"), TraduireCle("WinCoherenceInterpretation_RS_duProf"),
                TraduireCle("WinCoherenceInterpretation_RS_LesProfs"), TraduireCle("WinCoherenceInterpretation_RS_desProfs")};
    case GenreVerif::Cours:
        return {TraduireCle("WinCoherenceInterpretation_RS_LeCours"), TraduireCle("WinCoherenceInterpretation_RS_duCours"),
                TraduireCle("WinCoherenceInterpretation_RS_LesCours"), TraduireCle("WinCoherenceInterpretation_RS_desCours")};
    case GenreVerif::Classe:
        return {TraduireCle("WinCoherenceInterpretation_RS_LaClasse"), TraduireCle("WinCoherenceInterpretation_RS_deLaClasse"),
                TraduireCle("WinCoherenceInterpretation_RS_LesClasses"), TraduireCle("WinCoherenceInterpretation_RS_desClasses")};
    case GenreVerif::Salle:
        return {TraduireCle("WinCoherenceInterpretation_RS_LaSalle"), TraduireCle("WinCoherenceInterpretation_RS_deLaSalle"),
                TraduireCle("WinCoherenceInterpretation_RS_LesSalles"), TraduireCle("WinCoherenceInterpretation_RS_desSalles")};
    default:
        return {TraduireCle("WinCoherenceInterpretation_RS_LaRessource"),
                TraduireCle("WinCoherenceInterpretation_RS_deLaRessource"),
                TraduireCle("WinCoherenceInterpretation_RS_LesRessources"),
                TraduireCle("WinCoherenceInterpretation_RS_desRessources")};
    }
}

std::string TexteDureeInterpretation(double places)
{
    std::string texte = TOutilDuree::NombreDePasEnChaine(places);
    // Spaces are taken out because TexteDetail looks at the first characters to choose its verb,
    // and padding before the number would hide the digit.
    texte.erase(std::remove(texte.begin(), texte.end(), ' '), texte.end());
    return texte;
}

// Takes over the copy. The methods use FEchec without a test, so null must not be passed;
// CreerInterpretation turns it away first.
TInterpretationEchec::TInterpretationEchec(std::unique_ptr<TVerificateurEchecAcces> echec) : FEchec(std::move(echec)) {}

// An index out of range, or a list that was empty and therefore not copied, gives an empty vector,
// so callers can loop without a test. TTableauIndices counts its elements from 1, hence the bounds
// of the loop.
std::vector<uint32_t> TInterpretationEchec::Liste(size_t liste) const
{
    std::vector<uint32_t> r;
    if (liste < FEchec->Listes.size() && FEchec->Listes[liste]) {
        const TTableauIndices& t = *FEchec->Listes[liste];
        r.reserve(size_t(t.NombreElements));
        for (int32_t i = 1; i <= t.NombreElements; ++i)
            r.push_back(t.Element(i));
    }
    return r;
}

uint8_t TInterpretationEchec::NombrePartenaires() const
{
    // Callers tell apart only none, one and several: 5 partners give 2.
    const size_t n = Liste(2).size();
    return n == 0 ? 0 : (n == 1 ? 1 : 2);
}

std::string TInterpretationEchec::TexteEnonce() const
{
    std::string texte = "<p>" + Html(LibelleGenreRessource(FEchec->GenreEchec)) + " : " +
                        Html(Nom(FEchec->GenreEchec, FEchec->Numero)) + "</p>";
    const std::vector<uint32_t> partenaires = Liste(2);
    // A partner is named only when it is the single one; with several, the statement stays with
    // the failing resource.
    if (partenaires.size() == 1)
        texte += "<p>" + Html(LibelleGenreRessource(FEchec->GenreAssocie)) + " : " +
                 Html(Nom(FEchec->GenreAssocie, partenaires[0])) + "</p>";
    return texte;
}

std::string TInterpretationEchec::TexteDetail() const
{
    // Totals are halved before display, in floating point so that an odd one keeps its half: with
    // 12 to place and 3 not placed, the texts are made from 6, 4.5 placeable and 1.5 left over.
    const int32_t a = FEchec->DureeAPlacer(), c = FEchec->DureeNonPlacee();
    const std::string texteC = TexteDureeInterpretation(c / 2.0);
    auto commencePar = [&](char chiffre) {
        // Tests the whole leading number and not just its first digit: "1h30" takes the form for 1
        // and "0h30" the form for 0, while "12h" takes the general one.
        return texteC.size() >= 1 && texteC[0] == chiffre &&
               (texteC.size() == 1 || !(texteC[1] >= '0' && texteC[1] <= '9'));
    };
    const std::string verbe = commencePar('1')   ? TraduireCle("WinCoherenceInterpretation_RS_DureeNonPlacee1")
                              : commencePar('0') ? TraduireCle("WinCoherenceInterpretation_RS_DureeNonPlacee0")
                                                 : TraduireCle("WinCoherenceInterpretation_RS_DureeNonPlacee");
    return "<br/><p>" + TraduireCle("WinCoherenceInterpretation_RS_NombreDeCours") + " " +
           std::to_string(Liste(0).size()) + "</p><p>" + TraduireCle("WinCoherenceInterpretation_RS_DureeAPlacer") + " " +
           TexteDureeInterpretation(a / 2.0) + "</p><p>" + TraduireCle("WinCoherenceInterpretation_RS_DureePlacable") +
           " <Font Color=\"red\">" + TexteDureeInterpretation((a - c) / 2.0) + "</Font></p><p>&raquo; " + texteC + " " +
           verbe;
}

void TInterpretationEchec::ExtraireRessources() const
{
    // The whole genre is cleared before one mark is set, so this resource is the only one marked.
    // The partners' genre is cleared only when there are partners; otherwise its marks stay as
    // they were. The two genres must differ here, or the second clearing would remove the mark
    // just set.
    ExtraireToutesLesRessources(FEchec->GenreEchec, false);
    ExtraireRessource(FEchec->GenreEchec, FEchec->Numero, true);
    const std::vector<uint32_t> partenaires = Liste(2);
    if (partenaires.empty())
        return;
    ExtraireToutesLesRessources(FEchec->GenreAssocie, false);
    for (uint32_t p : partenaires)
        ExtraireRessource(FEchec->GenreAssocie, p, true);
}

void TInterpretationEchec::ExtraireCoursDeLEchec() const
{
    // The clearing happens even when list 0 is empty, in which case no course stays marked.
    ViderExtractionCours();
    for (uint32_t c : Liste(0))
        ExtraireCours(c, true);
}

// The hook is optional: when none is set, the marks are made and no display is rebuilt. Callers
// finish their marks before they come here.
void TInterpretationEchec::ActualiserAffichages()
{
    // The current list is rebuilt from the new marks.
    if (const auto& actualiser = cadre::CrochetsDuCadreTables().ActualiserAffichages)
        actualiser(1);
}

void TInterpretationEchec::Extraire() const
{
    ExtraireRessources();
    ExtraireCoursDeLEchec();
    ActualiserAffichages();
}

// Widens the failure's kinds to whole families, so that failures which differ only in the member
// that failed yield the same set: {4, 47} and {6, 48} both become the maxima range with 47, 48 and
// 49. Kinds outside a family are kept as they are.
TypeDiagnostics TInterpretationEchec::GenresComparables() const
{
    const TypeDiagnostics t = FEchec->Types;
    TypeDiagnostics r = t;
    if (Un(t, TypesMaximaTous))
        r |= TypesMaximaTous;
    // The same numbers as in TypesIndispos. A change to one list has to be made in the other too,
    // or the choice of explanation and this widening no longer agree on what an unavailability is.
    const TypeDiagnostics indispos = KCoherenceInterpretation({29, 30, 31, 32, 42, 43, 44, 51, 52});
    if (Un(t, indispos))
        r |= indispos;
    if (Un(t, TypesOccupation))
        r |= TypesOccupation;
    if (Un(t, TypesPoidsTous))
        r |= TypesPoidsTous;
    // A subject run gets both ranges whatever failed, so their kinds don't tell two subject
    // failures apart. Kind 20 is in neither range and still does.
    if (FEchec->ModeVerification == ModeVerification::ClassesParMatiere)
        r |= TypeDiagnostics::DeA(14, 19) | TypeDiagnostics::DeA(21, 28);
    return r;
}

uint32_t IdentifiantEchec(const TVerificateurEchecAcces& e)
{
    // The fixed part is 29 bytes: types at 0, genre at 8, record at 9, weeks at 13, associated
    // genre at 20, first partner at 21 and first subject at 25. Fields are written one by one at
    // these offsets, so struct padding can't reach the result. Moving or adding a field changes
    // the numbers computed for the same failures.
    std::vector<uint8_t> flux(8 + 1 + 4 + 7 + 1 + 4 + 4);
    uint8_t* p = flux.data();
    const uint64_t types = e.Types.Mot();
    octets::PutU32(p, uint32_t(types));
    octets::PutU32(p + 4, uint32_t(types >> 32));
    p[8] = e.GenreEchec;
    octets::PutU32(p + 9, e.Numero);
    // The weeks must fill exactly the 7 bytes from 13 to 19, as the next field starts at 20.
    std::copy(std::begin(e.Semaines.Octets), std::end(e.Semaines.Octets), p + 13);
    p[20] = e.GenreAssocie;
    auto premier = [&](size_t liste) -> uint32_t {
        // 0 stands for a list that is null or empty. Only the first partner and the first subject
        // count, so failures that differ further down these lists aren't told apart by them.
        const auto& l = e.Listes[liste];
        return l && l->NombreElements > 0 ? l->Element(1) : 0;
    };
    octets::PutU32(p + 21, premier(2));
    octets::PutU32(p + 25, premier(4));
    // Parts are added for the two modes whose statement lists them, so that failures of one class
    // over different parts can be told apart.
    if (e.GenreEchec == GenreVerif::Classe &&
        (e.ModeVerification == ModeVerification::Ressources || e.ModeVerification == ModeVerification::ClassesParMatiere))
        if (const auto& parties = e.Listes[1])
            for (int32_t i = 1; i <= parties->NombreElements; ++i) {
                const size_t n = flux.size();
                // Growing the vector can move its bytes, which is why p isn't used from here on
                // and the address is asked for again. Two parts bring the stream to 29 + 8 = 37
                // bytes, and their order affects the result.
                flux.resize(n + 4);
                octets::PutU32(flux.data() + n, parties->Element(i));
            }
    // Totals and run position aren't in the stream, so the number stays the same when only those
    // change. With 32 bits, two different failures can still share a number.
    return uint32_t(crc32(0L, flux.data(), uInt(flux.size())));
}

std::unique_ptr<TInterpretationEchec> CreerInterpretation(std::unique_ptr<TVerificateurEchecAcces> echec)
{
    // Callers must expect null: for no copy, for a failure without kinds, and for a mode that has
    // no case below.
    if (!echec || echec->Types.EstVide())
        return nullptr;
    // Only the resource, team and services modes look at this remainder; course and subject runs
    // have one class each, whatever the kinds.
    const TypeDiagnostics reste = echec->Types - TypesOccupation - TypesIndispos;
    const bool occupation = reste.EstVide();
    switch (echec->ModeVerification) {
    case ModeVerification::Ressources:
    case ModeVerification::ClassesAvecEquipe:
        if (occupation)
            return std::make_unique<TInterpretationEchecSimpleOccupation>(std::move(echec));
        return std::make_unique<TInterpretationEchecSimpleMaxima>(std::move(echec));
    case ModeVerification::ProfesseursAvecServices:
        if (occupation)
            return std::make_unique<TInterpretationEchecCroiseOccupation>(std::move(echec));
        return std::make_unique<TInterpretationEchecCroiseMaxima>(std::move(echec));
    case ModeVerification::Cours:
        return std::make_unique<TInterpretationEchecCoursNonPlacable>(std::move(echec));
    case ModeVerification::ClassesParMatiere:
        return std::make_unique<TInterpretationEchecMatiere>(std::move(echec));
    default:
        return nullptr;
    }
}
