/*
 * Gives the print options their default values, turns their measures into printer pixels or
 * millimetres, and moves them to and from a property set. Measures stay in their own unit and are
 * converted on each call, so a change of converter or unit takes effect at the next call with
 * nothing to refresh. Each Lire lays the stored keys over the values the object already holds, so
 * defaults survive for keys that are absent. Ecrire and Lire are pairs that must use the same
 * dotted keys, and both build on the small helpers of the namespace below. Only part of the
 * options is stored; the number of copies and the header font, for instance, are not.
 */
#include "printing/ImpressionOptions.h"

#include "framework/files/Proprietes.h"
#include "printing/ConvertisseurImp.h"

#include <algorithm>
#include <cmath>

namespace impression_options {

// The footer lines as one text, each line followed by a line break.
std::string TexteDesLignes(const std::vector<std::string>& lignes)
{
    // The break after each line, the last included, is what keeps a trailing empty line: "A" and
    // "" give "A\r\n\r\n", which LignesDuTexte cuts back into the same two lines. A line that
    // itself holds a break comes back as several.
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne + "\r\n";
    return texte;
}

// A text cut at its line breaks (CR, LF or both); a last break opens no line.
std::vector<std::string> LignesDuTexte(const std::string& texte)
{
    // An empty text gives no line at all, not one empty line.
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        const size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) {
            lignes.push_back(texte.substr(debut));
            break;
        }
        lignes.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
        // CR followed by LF counts as one break; without this step every stored line would be
        // followed by a false empty one. With "A\r\nB", fin is 1 and debut goes to 2, then to 3,
        // where "B" starts.
        if (texte[fin] == '\r' && debut < texte.size() && texte[debut] == '\n')
            ++debut;
    }
    return lignes;
}

void AjouterEnsemble(TProprietes& p, const char* cle)
{
    p.Ajouter(cle, ValeurProprietes(new TProprietes()));
}

void EcrirePolice(TProprietes& p, const std::string& cle, const TPoliceImpression& police)
{
    AjouterEnsemble(p, cle.c_str());
    p.Ajouter(cle + ".TailleSouhaitee", ValeurEntier(police.TailleSouhaitee));
    p.Ajouter(cle + ".TailleMin", ValeurEntier(police.TailleMin));
    p.Ajouter(cle + ".Nom", ValeurChaine(police.Nom));
}

// A key present is read as its kind (a value of another kind raises); an absent key leaves the field.
template <class T, class Lire>
void LireSiPresente(const TProprietes& p, const std::string& cle, T& champ, Lire lire)
{
    // Leaving early is what lets a set without this key keep the field's default.
    if (!p.Existe(cle))
        return;
    TypeValeurPropriete valeur;
    p.Lire(cle, valeur);
    // The cast narrows to the field's own type without a range check, so callers that must refuse
    // a number read it into an int32_t first.
    champ = static_cast<T>(lire(valeur));
}

void LireEntier(const TProprietes& p, const std::string& cle, auto& champ)
{
    LireSiPresente(p, cle, champ, EntierDeValeur);
}

void LireBooleen(const TProprietes& p, const std::string& cle, bool& champ)
{
    LireSiPresente(p, cle, champ, BooleenDeValeur);
}

void LireChaine(const TProprietes& p, const std::string& cle, std::string& champ)
{
    LireSiPresente(p, cle, champ, ChaineDeValeur);
}

void LireReel(const TProprietes& p, const std::string& cle, long double& champ)
{
    LireSiPresente(p, cle, champ, ExtendedDeValeur);
}

void LirePolice(const TProprietes& p, const std::string& cle, TPoliceImpression& police)
{
    LireEntier(p, cle + ".TailleSouhaitee", police.TailleSouhaitee);
    LireEntier(p, cle + ".TailleMin", police.TailleMin);
    LireChaine(p, cle + ".Nom", police.Nom);
}

} // namespace impression_options

using namespace impression_options;

int32_t TPoliceImpression::TailleEnPixels(int32_t delta) const
{
    // The sum is made in long double before the conversion: size 8 with delta 2 converts 10
    // points. TailleMin puts no floor under the result.
    return ConvertisseurImp().PointsEnPixelsY(static_cast<long double>(TailleSouhaitee) + delta);
}

int32_t TPoliceImpression::TailleMinEnPixels() const
{
    return ConvertisseurImp().PointsEnPixelsY(TailleMin);
}

int32_t TMargesBase::EnPixels(int32_t numero) const
{
    // The mask keeps the index within the four measures, so 4 reads measure 0 again. It leaves the
    // parity unchanged, and parity chooses the X or Y resolution.
    const long double x = Mesures[static_cast<size_t>(numero & 3)];
    const bool horizontal = numero % 2 == 0;
    switch (Unite) {
    case impPixel:
        // Halves go up: 2.5 gives 3 and -2.5 gives -2.
        return static_cast<int32_t>(std::floor(x + 0.5L));
    case impInch:
        return horizontal ? ConvertisseurImp().PoucesEnPixelsX(x) : ConvertisseurImp().PoucesEnPixelsY(x);
    default:
        return horizontal ? ConvertisseurImp().CentimetresEnPixelsX(x) : ConvertisseurImp().CentimetresEnPixelsY(x);
    }
}

long double TMargesBase::EnMillimetres(int32_t numero) const
{
    return ValeurEnMillimetres(numero % 2 == 0, Mesures[static_cast<size_t>(numero & 3)]);
}

// Takes the value apart from the stored measures, so a number not yet assigned can be converted in
// this object's unit. Only the pixel case consults ConvertisseurImp().
long double TMargesBase::ValeurEnMillimetres(bool horizontal, long double x) const
{
    switch (Unite) {
    case impInch:
        return x / TConvertisseurUnitesImp::UnSurDeuxCinquanteQuatre * 10;
    case impPixel: {
        const TConvertisseurUnitesImp& c = ConvertisseurImp();
        // Printer pixels go through screen pixels to reach millimetres. The rounding here sends
        // halves to the even number in the default mode, so 2.5 counts as 2, unlike in EnPixels.
        const int32_t pixels = static_cast<int32_t>(std::nearbyint(x));
        return horizontal ? c.PixelsEcranEnMillimetresX(c.PixelsImprimanteEnPixelsEcranX(pixels))
                          : c.PixelsEcranEnMillimetresY(c.PixelsImprimanteEnPixelsEcranY(pixels));
    }
    default:
        return x * 10;
    }
}

TOptionsRapport::TOptionsRapport()
{
    // Unite starts as centimetres, so these defaults are centimetres: 1 cm on each side of the
    // page.
    MargesPage.Mesures = {1.0L, 1.0L, 1.0L, 1.0L};
    TaillesEnteteEtPied.Haut() = 0.5L;
    TaillesEnteteEtPied.Bas() = 0.5L;
    MargePiedPage.Vertical() = 0.3L;
    GouttieresMassicotage.Horizontal() = 1.0L;
    GouttieresMassicotage.Vertical() = 1.0L;
}

void TOptionsRapport::Ecrire(TProprietes& p) const
{
    p.Ajouter("CopiesTriees", ValeurBooleen(CopiesTriees));
    p.Ajouter("FormatPapier", ValeurEntier(FormatPapier));
    p.Ajouter("Orientation", ValeurEntier(Orientation));
    AjouterEnsemble(p, "Page");
    p.Ajouter("Page.Pied", ValeurChaine(TexteDesLignes(Pied)));
    AjouterEnsemble(p, "Page.Entete");
    p.Ajouter("Page.Entete.NomBase", ValeurBooleen(AvecBase));
    p.Ajouter("Page.Entete.NomEtablissement", ValeurBooleen(AvecEtab));
    p.Ajouter("Page.Entete.NumPage", ValeurBooleen(AvecPage));
    p.Ajouter("Page.Entete.Date", ValeurBooleen(AvecDate));
    AjouterEnsemble(p, "Page.Marges");
    // The margins are stored as bare numbers without their unit, so they are read back in whatever
    // unit MargesPage has at that time.
    p.Ajouter("Page.Marges.Haut", ValeurExtended(static_cast<double>(MargesPage.Haut())));
    p.Ajouter("Page.Marges.Bas", ValeurExtended(static_cast<double>(MargesPage.Bas())));
    p.Ajouter("Page.Marges.Gauche", ValeurExtended(static_cast<double>(MargesPage.Gauche())));
    p.Ajouter("Page.Marges.Droite", ValeurExtended(static_cast<double>(MargesPage.Droite())));
    EcrirePolice(p, "PolicePied", PolicePied);
}

void TOptionsRapport::Lire(const TProprietes& p)
{
    LireBooleen(p, "CopiesTriees", CopiesTriees);
    LireEntier(p, "FormatPapier", FormatPapier);
    // Read as a full integer so that the test sees the stored number: 256 cast straight to the
    // one-byte enum would become portrait, whereas here anything but poPortrait gives landscape.
    int32_t orientation = Orientation;
    LireEntier(p, "Orientation", orientation);
    Orientation = orientation == poPortrait ? poPortrait : poLandscape;
    LireBooleen(p, "Page.Entete.NomBase", AvecBase);
    LireBooleen(p, "Page.Entete.NomEtablissement", AvecEtab);
    LireBooleen(p, "Page.Entete.NumPage", AvecPage);
    LireBooleen(p, "Page.Entete.Date", AvecDate);
    LireReel(p, "Page.Marges.Haut", MargesPage.Haut());
    LireReel(p, "Page.Marges.Bas", MargesPage.Bas());
    LireReel(p, "Page.Marges.Gauche", MargesPage.Gauche());
    LireReel(p, "Page.Marges.Droite", MargesPage.Droite());
    std::string pied;
    // A present but empty text clears the footer, while an absent key keeps the current lines.
    if (p.Existe("Page.Pied")) {
        LireChaine(p, "Page.Pied", pied);
        Pied = LignesDuTexte(pied);
    }
    LirePolice(p, "PolicePied", PolicePied);
}

TOptionsImprimable::TOptionsImprimable()
{
    // These replace the plain defaults of TRenduTitre, which are left-aligned with no style.
    RenduTitre.Alignement = TAlignementTitre::Centre;
    RenduTitre.StylePolice = StylePoliceImp::Gras;
    RenduTitre.Police = TPoliceImpression("", 12, 5);
    RenduTitre.MargeTitre.Vertical() = 0.1L;
    RenduTitre.MargeSousTitre.Vertical() = 0.1L;
    GouttieresBlocs.Horizontal() = 1.0L;
    GouttieresBlocs.Vertical() = 1.0L;
    MargesTexte.Gauche() = 0.04L;
    MargesTexte.Haut() = 0.05L;
    MargesTexte.Droite() = 0.04L;
    MargesTexte.Bas() = 0.05L;
    MargeCommentaire.Vertical() = 0.05L;
}

int32_t TOptionsImprimable::HauteurLigne(int32_t delta) const
{
    // Measures 1 and 3 are the top and bottom margins. Each term is converted to whole pixels
    // before the sum.
    return Police.TailleEnPixels(delta) + MargesTexte.EnPixels(1) + MargesTexte.EnPixels(3);
}

int32_t TOptionsImprimable::HauteurLigneCommentaire(int32_t delta) const
{
    return PoliceCommentaire.TailleEnPixels(delta) + MargesTexte.EnPixels(1) + MargesTexte.EnPixels(3);
}

int32_t TOptionsImprimable::Interligne() const
{
    // The comparison is made in pixels because horizontal and vertical measures may convert at
    // different resolutions.
    const int32_t m = std::min({MargesTexte.EnPixels(1), MargesTexte.EnPixels(3), MargesTexte.EnPixels(0),
                                MargesTexte.EnPixels(2)});
    // Multiplying before the integer division keeps precision: m = 5 gives 15 / 4 = 3. With m = 1
    // the quotient is 0 and the floor of 1 applies.
    return std::max(3 * m / 4, 1);
}

void TOptionsImprimable::Ecrire(TProprietes& p) const
{
    p.Ajouter("GestionRenvois", ValeurEntier(GestionRenvois));
    EcrirePolice(p, "Police", Police);
    p.Ajouter("EstRenvoisParBloc", ValeurBooleen(EstRenvoisParBloc));
    AjouterEnsemble(p, "RenduTitre");
    EcrirePolice(p, "RenduTitre.Police", RenduTitre.Police);
    EcrirePolice(p, "PoliceCommentaire", PoliceCommentaire);
}

void TOptionsImprimable::Lire(const TProprietes& p)
{
    // The raw number is held here until its range is checked; cast at once to the one-byte enum,
    // 257 would turn into 1 and pass the test.
    int32_t gestion = GestionRenvois;
    LireEntier(p, "GestionRenvois", gestion);
    // A number outside the kinds keeps the option as it was.
    if (gestion >= impRenvoisAucun && gestion <= impRenvoisCumulesALaFin)
        GestionRenvois = static_cast<TypeGestionRenvoisImp>(gestion);
    LirePolice(p, "Police", Police);
    LireBooleen(p, "EstRenvoisParBloc", EstRenvoisParBloc);
    LirePolice(p, "RenduTitre.Police", RenduTitre.Police);
    LirePolice(p, "PoliceCommentaire", PoliceCommentaire);
}

int32_t TOptionsImageImpression::ConvertirTaille(int32_t n, bool versMillimetres, bool vertical, int32_t ecran)
{
    // Zero or a negative resolution means the screen's own.
    if (ecran <= 0)
        ecran = ResolutionEcranImp();
    // Only the screen's resolution counts in these conversions.
    const TConvertisseurUnitesImp c(ecran, ecran, ecran, ecran);
    if (versMillimetres)
        return static_cast<int32_t>(
            std::nearbyint(vertical ? c.PixelsEcranEnMillimetresY(n) : c.PixelsEcranEnMillimetresX(n)));
    return vertical ? c.MillimetresEnPixelsEcranY(n) : c.MillimetresEnPixelsEcranX(n);
}

void TOptionsImageImpression::Ecrire(TProprietes& p) const
{
    AjouterEnsemble(p, "ImageHTML");
    // The sizes are stored unconverted, in the unit that Unite names, so the three values only
    // make sense together.
    p.Ajouter("ImageHTML.TailleX", ValeurEntier(TailleX));
    p.Ajouter("ImageHTML.TailleY", ValeurEntier(TailleY));
    p.Ajouter("ImageHTML.Unite", ValeurEntier(Unite));
}

void TOptionsImageImpression::Lire(const TProprietes& p)
{
    LireEntier(p, "ImageHTML.TailleX", TailleX);
    LireEntier(p, "ImageHTML.TailleY", TailleY);
    LireEntier(p, "ImageHTML.Unite", Unite);
}
