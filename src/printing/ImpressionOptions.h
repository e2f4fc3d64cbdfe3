#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TProprietes;

// The option objects of a print: fonts, measures with their unit, the options of a whole report, of a printed
// title, of one printable object and of a picture sent by HTML or e-mail. Measures become printer pixels through
// ConvertisseurImp() (printing/ConvertisseurImp.h), so only while a print runs. The report, printable and
// picture options read and write themselves in a property set under fixed dotted keys.

using TypePica = int32_t;

enum TypeUniteImp : uint8_t { impCentimetre = 0, impPixel = 1, impInch = 2 };
enum TypeGestionRenvoisImp : uint8_t {
    impRenvoisAucun = 0,
    impRenvoisSousBloc = 1,
    impRenvoisApresPage = 2,
    impRenvoisCumulesALaFin = 3
};
enum TOrientationImpression : uint8_t { poPortrait = 0, poLandscape = 1 };
enum class TAlignementTitre : uint8_t { Gauche = 0, Droite = 1, Centre = 2 };
namespace StylePoliceImp {
constexpr uint8_t Gras = 1, Italique = 2, Souligne = 4, Barre = 8;
}

class TPoliceImpression {
public:
    TPoliceImpression() = default;
    TPoliceImpression(std::string nom, TypePica taille, TypePica minimum)
        : TailleSouhaitee(taille), TailleMin(minimum), Nom(std::move(nom))
    {
    }
    void Assign(const TPoliceImpression& source) { *this = source; }
    // Printer pixels of the wished size plus delta points, of the smallest size.
    int32_t TailleEnPixels(int32_t delta = 0) const;
    int32_t TailleMinEnPixels() const;

    TypePica TailleSouhaitee = 0;
    TypePica TailleMin = 0;
    std::string Nom;
};

// Four measures in one unit: even numbers horizontal, odd numbers vertical.
class TMargesBase {
public:
    // Printer pixels of measure `numero`.
    int32_t EnPixels(int32_t numero) const;
    long double EnMillimetres(int32_t numero) const;
    long double ValeurEnMillimetres(bool horizontal, long double x) const;

    std::array<long double, 4> Mesures{};
    TypeUniteImp Unite = impCentimetre;
};

class TMargeVerticale : public TMargesBase {
public:
    long double& Vertical() { return Mesures[1]; }
    long double Vertical() const { return Mesures[1]; }
};

class TGouttieres : public TMargesBase {
public:
    long double& Horizontal() { return Mesures[0]; }
    long double Horizontal() const { return Mesures[0]; }
    long double& Vertical() { return Mesures[1]; }
    long double Vertical() const { return Mesures[1]; }
};

class TMarges : public TMargesBase {
public:
    long double& Gauche() { return Mesures[0]; }
    long double Gauche() const { return Mesures[0]; }
    long double& Haut() { return Mesures[1]; }
    long double Haut() const { return Mesures[1]; }
    long double& Droite() { return Mesures[2]; }
    long double Droite() const { return Mesures[2]; }
    long double& Bas() { return Mesures[3]; }
    long double Bas() const { return Mesures[3]; }
};

class TMargesHautEtBas : public TMargesBase {
public:
    long double& Haut() { return Mesures[1]; }
    long double Haut() const { return Mesures[1]; }
    long double& Bas() { return Mesures[3]; }
    long double Bas() const { return Mesures[3]; }
};

class TOptionsRapport {
public:
    TOptionsRapport();

    TOrientationImpression Orientation = poLandscape;
    std::string NomDuJob;
    int32_t NombreCopies = 1;
    int16_t FormatPapier = 0;
    bool CopiesTriees = false;
    int16_t QualiteImpression = 0;
    bool AvecDate = true;
    bool AvecPage = true;
    bool AvecBase = false;
    bool AvecEtab = true;
    std::string EnteteGauche;
    std::vector<std::string> Pied;
    TMarges MargesPage;
    TMargesHautEtBas TaillesEnteteEtPied;
    TPoliceImpression PoliceEntete{"Arial", 8, 5};
    TPoliceImpression PolicePied{"Arial", 8, 5};
    TMargeVerticale MargePiedPage;
    std::string NomBase;
    // The paper names of the selected printer with their codes, sorted by name.
    std::vector<std::pair<std::string, int16_t>> ListeRapport;
    int32_t NbRepetitionsPourMassicotage = 1;
    TGouttieres GouttieresMassicotage;

    void Lire(const TProprietes& proprietes);
    void Ecrire(TProprietes& proprietes) const;
};

class TRenduTitre {
public:
    TPoliceImpression Police;
    uint8_t StylePolice = 0;
    TAlignementTitre Alignement = TAlignementTitre::Gauche;
    TMargeVerticale MargeTitre;
    TMargeVerticale MargeSousTitre;
};

class TOptionsImprimable {
public:
    TOptionsImprimable();
    virtual ~TOptionsImprimable() = default;

    bool RenvoisSontDelegues = false;
    TRenduTitre RenduTitre;
    std::string Titre = "Titre non précisé";
    TGouttieres GouttieresBlocs;
    TMarges MargesTexte;
    TPoliceImpression Police{"Arial", 8, 3};
    bool EstRenvoisParBloc = false;
    TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
    TPoliceImpression PoliceCommentaire{"Arial", 8, 3};
    TMargeVerticale MargeCommentaire;

    // Printer pixels of a line of text: the font plus delta points and the text's top and bottom margins.
    int32_t HauteurLigne(int32_t delta = 0) const;
    int32_t HauteurLigneCommentaire(int32_t delta = 0) const;
    // Three quarters of the smallest text margin, at least 1.
    int32_t Interligne() const;

    virtual void Lire(const TProprietes& proprietes);
    virtual void Ecrire(TProprietes& proprietes) const;
};

class TOptionsImageImpression {
public:
    int32_t TailleX = 1024;
    int32_t TailleY = 768;
    // 0 millimetres, 1 screen pixels.
    int32_t Unite = 1;

    void FixerTaille(int32_t x, int32_t y)
    {
        TailleX = x;
        TailleY = y;
    }
    // Screen pixels to millimetres (rounded, halves to even) or millimetres to screen pixels, on a converter of
    // its own at `ecran` pixels per inch (the screen's by default).
    static int32_t ConvertirTaille(int32_t n, bool versMillimetres, bool vertical, int32_t ecran = 0);

    void Lire(const TProprietes& proprietes);
    void Ecrire(TProprietes& proprietes) const;
};
