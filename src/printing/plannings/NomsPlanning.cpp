#include "printing/plannings/NomsPlanning.h"

#include "printing/VCLPrint.h"
#include "printing/plannings/EtatPlanning.h"
#include "printing/plannings/ImpressionPlanning.h"

namespace noms_planning {

std::string Rogne(const std::string& texte)
{
    const auto debut = texte.find_first_not_of(' ');
    if (debut == std::string::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(' ') - debut + 1);
}

// The first character of a UTF-8 text.
std::string PremierCaractere(const std::string& texte)
{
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
        while (c.TextWidth(nom) > place && hauteur > minimum) {
            hauteur = hauteur == minimum + 1 ? minimum : hauteur - 2;
            DefinirHauteurPolice(hauteur);
        }
    }
    return hauteur;
}
