#include "printer_profiles.h"

#include <cctype>

namespace {

// One row per model name, in the order the console lists them.
// clang-format off
constexpr PrinterProfile kProfiles[] = {
    {"837", "837/170/486", 1, Family::kVK7V100, "Argentina"},
    {"170", "837/170/486", 1, Family::kVK7V100, "Argentina"},
    {"486", "837/170/486", 1, Family::kVK7V100, "Argentina"},
    {"vk7", "838/171/VK7", 2, Family::kVK7V100, "Argentina"},
    {"838", "838/171/VK7", 2, Family::kVK7V100, "Argentina"},
    {"171", "838/171/VK7", 2, Family::kVK7V100, "Argentina"},
    {"ij60", "ZENTARIO Inkvale 60-F", 3, Family::kM510V100, "Argentina"},
    {"510", "KDX/M-510F", 4, Family::kM510V100, "Argentina"},
    {"511", "KDX/M-511F", 5, Family::kM510V100, "Argentina"},
    {"512v201", "KDX/M-512F V: 02.01", 20, Family::kM510V100, "Argentina"},
    {"512", "KDX/M-512F", 6, Family::kM510V100, "Argentina"},
    {"513", "KDX/M-513F", 7, Family::kM510V100, "Argentina"},
    {"540v303", "KDX/M-540F V: 03.03", 36, Family::kM510V100, "Argentina"},
    {"540v203", "KDX/M-540F V: 02.03", 42, Family::kM510V100, "Argentina"},
    {"540v202", "KDX/M-540F V: 02.02", 28, Family::kM510V100, "Argentina"},
    {"540v201", "KDX/M-540F V: 02.01", 26, Family::kM510V100, "Argentina"},
    {"540", "KDX/M-540F V: 01.00", 22, Family::kM510V100, "Argentina"},
    {"mq3fv201", "KDX/MQ-3F V: 02.01", 19, Family::kM510V100, "Argentina"},
    {"mq3f", "KDX/MQ-3F", 11, Family::kM510V100, "Argentina"},
    {"mq4f", "KDX/MQ-4F V: 01.00", 27, Family::kM510V100, "Argentina"},
    {"7400", "KDX/MQ-7400F", 12, Family::kM510V100, "Argentina"},
    {"5006", "5006 - Versión 1.00 - 02/08/2000", 8, Family::kM510V100, "Argentina"},
    {"690v201", "KDX/M-690F V: 02.01", 17, Family::kMD690V100, "Argentina"},
    {"690", "KDX/M-690F", 10, Family::kMD690V100, "Argentina"},
    {"690cae", "690cae", 18, Family::kMD690V100, "Argentina"},
    {"720", "KDX/M-720F V: 01.00", 24, Family::kMD690V100, "Argentina"},
    {"720v101", "KDX/M-720F V: 01.01", 31, Family::kMD690V100, "Argentina"},
    {"720v102", "KDX/M-720F V: 01.02", 37, Family::kMD690V100, "Argentina"},
    {"720v203", "KDX/M-720F V: 02.03", 34, Family::kMD690V100, "Argentina"},
    {"260", "KDX/M-260F - Versión 1.00", 21, Family::kM260V100, "Argentina"},
    {"260v201", "KDX/M-260F - Versión 02.01", 29, Family::kM260V100, "Argentina"},
    {"260v302", "KDX/M-260F - Versión 03.02", 32, Family::kM260V100, "Argentina"},
    {"260v403", "KDX/M-260F - Versión 04.03", 39, Family::kM260V100, "Argentina"},
    {"260v504", "KDX/M-260F - Versión 05.04", 40, Family::kM260V100, "Argentina"},
    {"vk8", "KDX/M-VK8F - Versión 1.00", 23, Family::kM260V100, "Argentina"},
    {"vk8v201", "KDX/M-VK8F - Versión 02.01", 30, Family::kM260V100, "Argentina"},
    {"vk8v302", "KDX/M-VK8F - Versión 03.02", 49, Family::kM260V100, "Argentina"},
    {"394", "KDX/MR-394F - Versión 1.00", 25, Family::kM394V100, "Argentina"},
    {"394v201", "KDX/MR-394F - Versión 02.01", 50, Family::kM394V100, "Argentina"},
    {"627v100", "KDX/M-627F V: 01.00", 41, Family::kM627V100, "Argentina"},
    {"627v201", "KDX/M-627F V: 02.01", 60, Family::kM627V100, "Argentina"},
    {"mq46f", "KDX/MQ-46F V: 01.00", 35, Family::kM510V100, "Argentina"},
    {"mq46v101", "KDX/MQ-46F V: 01.01", 43, Family::kM510V100, "Argentina"},
    {"mq46v202", "KDX/MQ-46F V: 02.02", 48, Family::kM510V100, "Argentina"},
    {"3480v100", "KDX/M-3480F V: 01.00", 44, Family::kM510V100, "Argentina"},
    {"560v100", "KDX/M-560F V: 01.00", 59, Family::kM510V100, "Argentina"},
    {"637v100", "KDX/M-637F V: 01.00", 45, Family::kM637V100, "Argentina"},
    {"6000v100", "KDX/MR-6000F V: 01.00", 64, Family::kMR6000V100, "Argentina"},
    {"880v100", "KDX/MR-880F V: 01.00", 66, Family::kMR6000V100, "Argentina"},
    {"4000v100", "RZ-4000 V: 01.00", 67, Family::kMR6000V100, "Argentina"},
    {"7300v100", "M-TRV-7300-FAR V: 01.00", 68, Family::kMR6000V100, "Argentina"},
    {"627uyv100", "KDX/M-627FUY V: 01.00", 57, Family::kM627UYV100, "Uruguay"},
    {"mex", "DF PRENTIX MEXICO", 15, Family::kVK7MEXV100, "México"},
    {"chileaud", "KDX/M-690CA", 16, Family::kMCHAUDV100, "Chile"},
    {"chile", "chile", 9, Family::kMCHILEV100, "Chile"},
    {"690c", "KDX/M-690C", 13, Family::kMCHILEV100, "Chile"},
    {"vk8mv100", "ZENTARIO VK8M - Versión 01.00", 33, Family::kVK7MV100, "Ciudad Autónoma Buenos Aires"},
    {"60880mv100", "KDX/MR-60880M", 46, Family::kVK7MV100, "Ciudad Autónoma Buenos Aires"},
    {"vk7m", "ZENTARIO VK7M", 14, Family::kVK7MV100, "Ciudad Autónoma Buenos Aires"},
    {"6000mv100", "KDX/MR-6000M - Versión 01.00", 62, Family::kVK7MV100, "Ciudad Autónoma Buenos Aires"},
    {"6000mev100", "KDX/MR-6000ME V: 01.00", 61, Family::kMR6000MEV100, "Ciudad Autónoma Buenos Aires"},
    {"970mev100", "KDX/MK-970ME V: 01.00", 63, Family::kMR6000MEV100, "Ciudad Autónoma Buenos Aires"},
    {"60880pav100", "KDX/MR-880FPA", 47, Family::kM60880PAV100, "Panamá"},
    {"mq46pav100", "KDX/MQ-46FPA", 51, Family::kM60880PAV100, "Panamá"},
    {"3480pav100", "KDX/M-3480FPA", 52, Family::kM60880PAV100, "Panamá"},
    {"953pav100", "KDX/MK-953FPA", 53, Family::kM60880PAV100, "Panamá"},
    {"540pav100", "KDX/M-540FPA", 54, Family::kM60880PAV100, "Panamá"},
    {"37000pav100", "KDX/MVX-37000FPA", 58, Family::kM60880PAV100, "Panamá"},
    {"4700pav100", "KDX/MK-4700DPA - V: 01.00", 65, Family::kM60880PAV100, "Panamá"},
    {"mr300ve", "KDX/MR-300FVE", 38, Family::kMR300VEV100, "Venezuela"},
    {"540vev100", "KDX/M-540FVE", 55, Family::kMR300VEV100, "Venezuela"},
    {"mq46vev100", "KDX/MQ-46FVE", 56, Family::kMR300VEV100, "Venezuela"},
};
// clang-format on

constexpr FamilyTraits kFamilies[] = {
    {Family::kVK7V100, "VK7V100", StatusLayout::kArgentine, false, false, false},
    {Family::kM510V100, "M510V100", StatusLayout::kArgentine, true, false, true},
    {Family::kMD690V100, "MD690V100", StatusLayout::kArgentine, true, false, true},
    {Family::kM627V100, "M627V100", StatusLayout::kArgentine, true, false, true},
    {Family::kM637V100, "M637V100", StatusLayout::kArgentine, true, false, true},
    {Family::kM260V100, "M260V100", StatusLayout::kArgentine, true, false, false},
    {Family::kM394V100, "M394V100", StatusLayout::kArgentine, true, false, false},
    {Family::kMR6000V100, "MR6000V100", StatusLayout::kRg3561, true, false, true},
    {Family::kMR6000MEV100, "MR6000MEV100", StatusLayout::kArgentine, true, false, false},
    {Family::kM627UYV100, "M627UYV100", StatusLayout::kArgentine, true, false, true},
    {Family::kVK7MEXV100, "VK7MEXV100", StatusLayout::kMexico, true, false, false},
    {Family::kMCHAUDV100, "MCHAUDV100", StatusLayout::kChile, false, false, false},
    {Family::kMCHILEV100, "MCHILEV100", StatusLayout::kChile, false, false, false},
    {Family::kVK7MV100, "VK7MV100", StatusLayout::kArgentine, true, false, false},
    {Family::kM60880PAV100, "M60880PAV100", StatusLayout::kLatin, true, true, false},
    {Family::kMR300VEV100, "MR300VEV100", StatusLayout::kLatin, true, true, false},
};

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::span<const PrinterProfile> AllProfiles() {
    return kProfiles;
}

const PrinterProfile* FindProfile(std::string_view name) {
    for (const PrinterProfile& profile : kProfiles)
        if (SameNameIgnoringCase(profile.name, name)) return &profile;
    return nullptr;
}

const FamilyTraits& TraitsOf(Family family) {
    for (const FamilyTraits& traits : kFamilies)
        if (traits.family == family) return traits;
    return kFamilies[1];
}

unsigned char StatusOpcode(Family family) {
    return TraitsOf(family).layout == StatusLayout::kChile ? 'S' : '*';
}
