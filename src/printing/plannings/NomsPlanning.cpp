/*
 * Builds the resource names shown on the plannings and lowers the names font until they fit. The
 * first functions work on plain texts and display settings; the later ones reach the records
 * through SurRessource, which runs a callback on a record and then gives the table its position
 * back. AjusterPoliceNoms gathers the names that way and hands them to HauteurPoliceNomsAjustee,
 * which measures them on the printer canvas and changes its font as it goes.
 */
#include "printing/plannings/NomsPlanning.h"

#include "datafile/Xi.h"
#include "model/records/Classes.h"
#include "model/records/GenresRessources.h"
#include "model/records/Groupes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Professeurs.h"
#include "model/records/Salles.h"
#include "printing/VCLPrint.h"
#include "printing/plannings/ListesPlanning.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"

namespace noms_planning {

std::string Rogne(const std::string& texte)
{
    // Only the space character is trimmed, not tabs or line ends; a text of spaces alone gives an
    // empty one, which the callers take as no value.
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The first character of a UTF-8 text.
std::string PremierCaractere(const std::string& texte)
{
    // Bytes of the form 10xxxxxx continue a character: for "É", C3 89, n goes from 1 to 2 and both
    // bytes are returned. The min keeps an empty text empty.
    size_t n = 1;
    while (n < texte.size() && (static_cast<uint8_t>(texte[n]) & 0xC0) == 0x80)
        ++n;
    return texte.substr(0, std::min(n, texte.size()));
}

} // namespace noms_planning

std::string NomProfesseurPlanning(const std::string& nom, const std::string& prenom, const std::string& code,
                                  const std::string& civilite, bool parCode, bool civilitesAffichees,
                                  const TEtatPlanning& e)
{
    using namespace noms_planning;
    const std::string c = Rogne(code);
    if (parCode && !c.empty())
        return c;
    std::string resultat = nom;
    const std::string p = Rogne(prenom);
    if (e.AvecPrenom && !p.empty())
        resultat += " " + (e.InitialePrenom ? PremierCaractere(p) + "." : p);
    // Trimmed once the first name is joined, so an empty name leaves no leading space. With
    // "MARTIN", " Anne ", the initial and the civility "Mme" asked for, this gives "MARTIN A.",
    // then "Mme MARTIN A.".
    resultat = Rogne(resultat);
    if (e.AvecCivilite && civilitesAffichees && !Rogne(civilite).empty())
        resultat = Rogne(civilite) + " " + resultat;
    return resultat;
}

std::string NomPartiePlanning(const std::string& classe, const std::string& partie, const TEtatPlanning& e)
{
    return e.PartieAvecClasse ? "<" + classe + "> " + partie : partie;
}

QString NomSalleMesure(const QString& nom, uint32_t occurrences, int32_t capacite)
{
    if (occurrences <= 1)
        return nom;
    return nom + QLatin1Char('[') + (capacite > 0 ? QString::number(capacite) : QStringLiteral("-")) +
           QLatin1Char(']');
}

int32_t HauteurPoliceNomsAjustee(const QStringList& noms, int32_t place, int32_t hauteur, int32_t minimum)
{
    TCanvas& c = VokPrinter().Canvas();
    for (const QString& nom : noms) {
        DefinirHauteurPolice(hauteur);
        // The height is carried from one name to the next and only goes down. From 6 with a
        // minimum of 1 it takes 6, 4, 2, 1: the single step from just above the minimum keeps it
        // from passing below.
        while (c.TextWidth(nom) > place && hauteur > minimum) {
            hauteur = hauteur == minimum + 1 ? minimum : hauteur - 2;
            DefinirHauteurPolice(hauteur);
        }
    }
    return hauteur;
}

namespace noms_planning {

// The plain name of the current record of a genre.
std::string NomCourant(uint8_t genre)
{
    switch (genre) {
    case 0:
        return NomProfesseurCourant();
    case 1:
        return groupes::NomGroupeCourant();
    case 2:
        return NomClasseCourante();
    case 3:
        return NomPartieCourante(0);
    case 4:
        return NomSalleCourante();
    default:
        return {};
    }
}

// Resource `r` of the genre made current for `routine`, the table's position given back after; false,
// the routine not run, when it cannot be read.
template <class F>
bool SurRessource(uint8_t genre, uint32_t r, F&& routine)
{
    void* h = TableDeGenreRessource(genre);
    if (h == nullptr || genre > 4)
        return false;
    // The guard lives until the return, so the record is current only while the routine runs: what
    // it reads must be copied out there.
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, r))
        return false;
    routine();
    return true;
}

} // namespace noms_planning

bool PositionnerRessource(uint8_t genre, uint32_t enregistrement)
{
    // No position guard here, unlike SurRessource: the table stays on the record for the caller's
    // next reads.
    void* h = TableDeGenreRessource(genre);
    return h != nullptr && genre <= 4 && XiLireArticle(h, enregistrement);
}

std::string NomRessourceAffiche(uint8_t genre, uint32_t ressource, const TEtatPlanning& etat, bool parCode,
                                bool civilitesAffichees)
{
    using namespace noms_planning;
    std::string nom;
    SurRessource(genre, ressource, [&] {
        switch (genre) {
        case 0:
            nom = NomProfesseurPlanning(NomProfesseurCourant(), PrenomProfesseurCourant(), CodeProfesseurCourant(),
                                        LibelleCiviliteProfesseurCourant(), parCode, civilitesAffichees, etat);
            break;
        case 3:
            nom = NomPartiePlanning(NomClasseDePartieCourante(), NomPartieCourante(0), etat);
            break;
        default:
            nom = NomCourant(genre);
        }
    });
    return nom;
}

int32_t LongueurNomRessource(uint8_t genre, uint32_t enregistrement)
{
    int32_t longueur = 0;
    noms_planning::SurRessource(genre, enregistrement, [&] {
        // Counted in UTF-16 units after conversion, not in UTF-8 bytes: "Zoé" gives 3, not 4.
        longueur = static_cast<int32_t>(QString::fromStdString(noms_planning::NomCourant(genre)).size());
    });
    return longueur;
}

int32_t AjusterPoliceNoms(const TRessourcesPlanning& liste, TEtatPlanning& etat)
{
    QStringList noms;
    for (size_t i = 0; i < liste.Nombre(); ++i) {
        const uint8_t genre = liste.Genres[i];
        const uint32_t r = liste.Enregistrements[i];
        noms_planning::SurRessource(genre, r, [&] {
            QString nom = QString::fromStdString(noms_planning::NomCourant(genre));
            if (genre == 4) {
                const int32_t capacite = CapaciteSalleCourante();
                // An infinite capacity is passed as 0, so that it is measured as a dash and not as
                // a number.
                nom = NomSalleMesure(nom, NombreDOccurencesRessourceCourante(4), capacite == CapaciteInfinie ? 0 : capacite);
            }
            noms.push_back(nom);
        });
    }
    const bool enTravers = etat.Disposition == 1 || etat.Disposition == 3;
    // The result replaces the starting height in the state, so a second call goes on from it and
    // can only lower it further.
    etat.HauteurPoliceNoms = HauteurPoliceNomsAjustee(noms, enTravers ? etat.LargeurColonneNoms : etat.LargeurUnite,
                                                      etat.HauteurPoliceNoms, etat.HauteurPoliceNomsMin);
    return etat.HauteurPoliceNoms;
}
