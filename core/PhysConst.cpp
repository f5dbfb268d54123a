// Values are the 1986 recommended values of the quantities named; the particle-physics entries
// are the coupling and boson-mass values the formulas were written for.
#include "core/PhysConst.h"

#include "core/CaseTables.h"

#include <stdexcept>

namespace {

struct Constant {
    std::string_view name;
    double value;
};

// Entry 0 is the empty name, as in the formula parser's own name list.
constexpr Constant kConstants[] = {
    {"", 0.0},
    {"_LAMBDA_BAR_e", 3.86159323e-13}, // reduced Compton wavelength of the electron, m
    {"_SIGMA_0_BARN", 0.66524616},     // Thomson cross-section, barn
    {"_SIN2_THETA_W", 0.23192},        // weak mixing angle, sin^2
    {"_h_BAR_MeVs", 6.5821220e-22},    // reduced Planck constant, MeV s
    {"_MU_B_MeV_T", 5.78838263e-11},   // Bohr magneton, MeV/T
    {"_LAMBDA_1EV", 1.23984244e-6},    // wavelength of 1 eV, m
    {"_MU_N_MeV_T", 3.15245166e-14},   // nuclear magneton, MeV/T
    {"_R_INF_EV", 13.6056981},         // Rydberg energy, eV
    {"_SIGMA_SB", 5.67051e-8},         // Stefan-Boltzmann constant, W m^-2 K^-4
    {"_LAMBDAT", 2.897756e-3},         // Wien displacement constant, m K
    {"_m_D_MeV", 1875.61339},          // deuteron mass, MeV
    {"_m_e_MeV", 0.51099906},          // electron mass, MeV
    {"_m_P_MeV", 938.27231},           // proton mass, MeV
    {"_m_P_M_E", 1836.152701},         // proton-electron mass ratio
    {"_V_MOLAR", 22.41410e-3},         // molar volume of an ideal gas, m^3/mol
    {"_hBARc2", 0.38937966},           // (hbar c)^2, GeV^2 mbarn
    {"_K_B_EV", 8.617385e-5},          // Boltzmann constant, eV/K
    {"_m_e_kg", 9.1093897e-31},        // electron mass, kg
    {"_m_P_kg", 1.6726231e-27},        // proton mass, kg
    {"_Alpha", 7.29735308e-3},         // fine-structure constant
    {"_EPS_0", 8.854187817e-12},       // electric constant, F/m
    {"_e_ESU", 4.8032068e-10},         // elementary charge, esu
    {"_E_M_e", 1.75881962e11},         // electron charge-to-mass ratio, C/kg
    {"_E_M_P", 9.5788309e7},           // proton charge-to-mass ratio, C/kg
    {"_h_BAR", 1.05457266e-34},        // reduced Planck constant, J s
    {"_hBARc", 197.327053},            // hbar c, MeV fm
    {"_m_P_u", 1.007276470},           // proton mass, u
    {"_u_MeV", 931.49432},             // atomic mass unit, MeV
    {"_G_SI", 6.67259e-11},            // gravitational constant, m^3 kg^-1 s^-2
    {"_M_Z0", 91.187},                 // Z mass, GeV
    {"_MU_0", 1.2566370614e-6},        // magnetic constant, N/A^2
    {"_u_kg", 1.6605402e-27},          // atomic mass unit, kg
    {"_a_0", 0.529177249e-10},         // Bohr radius, m
    {"_e_C", 1.60217733e-19},          // elementary charge, C
    {"_G_F", 0.0000116639},            // Fermi coupling, GeV^-2
    {"_G_P", 6.70711e-39},             // gravitational constant, natural units
    {"_G_S", 0.117},                   // strong coupling
    {"_K_B", 1.380658e-23},            // Boltzmann constant, J/K
    {"_M_W", 80.22},                   // W mass, GeV
    {"_N_A", 6.0221367e23},            // Avogadro constant, 1/mol
    {"_r_e", 2.81794092e-15},          // classical electron radius, m
    {"_c", 299792458.0},               // speed of light, m/s
    {"_h", 6.6260755e-34},             // Planck constant, J s
    {"_g", 9.80665},                   // standard gravity, m/s^2
};

constexpr int kCount = static_cast<int>(std::size(kConstants));

// Index of the named constant, 0 when there is none.
int Find(std::string_view name) {
    for (int i = 1; i < kCount; ++i)
        if (EqualsNoCase(kConstants[i].name, name))
            return i;
    return 0;
}

} // namespace

int CPhysConst::GetCount() {
    return kCount;
}

std::string_view CPhysConst::NameAt(int index) {
    if (index < 0 || index >= kCount)
        throw std::out_of_range("CPhysConst::GetName");
    return kConstants[index].name;
}

Chaine CPhysConst::GetName(int index) {
    const std::string_view name = NameAt(index);
    return Chaine(name.data(), static_cast<int>(name.size()), false);
}

double CPhysConst::GetValue(std::string_view name) {
    return kConstants[Find(name)].value;
}

bool CPhysConst::IsConstant(std::string_view name) {
    return Find(name) != 0;
}
