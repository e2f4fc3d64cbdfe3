#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/base/NotifyEvent.h"
#include "framework/files/VclFichi.h"

using TFichierEvent = std::function<void(uint32_t numeroBase)>;

// The open bases, one TFichier each, numbered from 0 in order of addition, and the current one.
// Every operation taking a base number ignores a number that is not below the count.
class TMultiFichier : public TObject {
public:
    TMultiFichier() = default;
    ~TMultiFichier() override;
    TMultiFichier(const TMultiFichier&) = delete;
    TMultiFichier& operator=(const TMultiFichier&) = delete;

    TFichierEvent SurEnleverBase, SurAjouterBase;

    // Result codes of Enlever.
    static constexpr int32_t EnleverOk = 0, EnleverSansComposant = 1, EnleverNumeroInvalide = 2,
                             EnleverAucunFichier = 3;

    void Ajouter();
    int32_t Enlever(uint32_t numero);
    int32_t Nombre() const { return static_cast<int32_t>(FFichiers.size()); }
    // -1 while no base was added.
    int32_t IndiceFichierCourant() const { return FCourant; }
    void SetIndiceFichierCourant(int32_t v) { FCourant = v; }
    int32_t NombreActifs() const { return FActifs; }
    TFichier* Fichier(uint32_t numero) const;

    std::string LireNomFichier(uint32_t numero) const;
    std::string LireRepertoire(uint32_t numero) const;
    bool LireCharge(uint32_t numero) const;
    bool LireModifie(uint32_t numero) const;
    void EcrireNomFichier(uint32_t numero, std::string_view v);
    void EcrireRepertoire(uint32_t numero, std::string_view v);
    void EcrireCharge(uint32_t numero, bool v);
    void EcrireModifie(uint32_t numero, bool v);
    void EcrireActive(uint32_t numero, bool v);

    // Also given to every file already held.
    void SetSurChargement(TNotifyEvent e);
    void SetSurModificationBase(TNotifyEvent e);
    void SetSurNomFichier(TNotifyEvent e);

private:
    TNotifyEvent FSurChargement, FSurNomFichier, FSurModificationBase;
    std::vector<std::unique_ptr<TFichier>> FFichiers;
    int32_t FActifs = 0;
    int32_t FCourant = -1;
};

// The same operations where the component may be missing (the system's callers pass it as a pointer).
int32_t EnleverBase(TMultiFichier* composant, uint32_t numero);
