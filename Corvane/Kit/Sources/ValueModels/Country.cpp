/*
 * Holds the table of countries and finds entries in it by code or by name. allCases() builds the
 * table on first use and is the single source of the data; from() builds an index of pointers into
 * it, and the named accessors pick entries by fixed position. The order of the rows is therefore
 * part of the contract: a new row in the middle moves every later position, and the accessors for
 * those rows must move along. Table and index are each built once, under the language's guarantee
 * for local statics, and are only read afterwards.
 */
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <unordered_map>

// Compares the text exactly, with no change of case, whereas from() uppercases first: "fr" is
// found there as France, but France answers false to it here. The numeric code is text too, so "4"
// doesn't match "004".
bool Country::hasCode(const std::string& code) const {
    return code == alpha2_ || code == alpha3_ || code == numeric_;
}

// The alpha-3 code forms the lookup key, so France asks for "Country3166a3:FRA". Changing an
// alpha-3 code in allCases() also changes the key under which its translation must exist.
std::string Country::localizedName() const {
    return ZuzUdovizi::localize("Country3166a3", "Country3166a3:" + alpha3_);
}

// Follows the localized name with all three codes in the order alpha-2, alpha-3, numeric, so the
// text for France ends in "(FR, FRA, 250)".
std::string Country::localizedDescription() const {
    return localizedName() + " (" + alpha2_ + ", " + alpha3_ + ", " + numeric_ + ")";
}

// Accepts any of the three codes in upper or lower case: "fr", "FRA" and "250" all give France. An
// unknown code gives nullopt, and so does a number without its leading zeros, since "4" is not the
// key "004". The result is a copy, so a caller may keep or change it without touching the table.
std::optional<Country> Country::from(const std::string& code) {
    // The tables are never destroyed: workers may still read countries while the program exits.
    static const auto& index = *new std::unordered_map<std::string, const Country*>([] {
        // One map can serve all three kinds of code because they can't collide: two letters, three
        // letters and three digits. Within a kind the codes must stay unique, as the assignment
        // below would let a later row silently replace an earlier one.
        std::unordered_map<std::string, const Country*> codes;
        // The loop takes references, not copies, because the address of each element is stored.
        // Those pointers stay valid since the vector is const after it is built and so never
        // reallocates. Calling allCases() in here also makes sure that the table is complete
        // before the index points into it.
        for (const auto& country : allCases())
            for (const auto* key : {&country.alpha2_, &country.alpha3_, &country.numeric_})
                codes[uppercased(*key)] = &country;
        return codes;
    }());
    // The query passes through the same uppercased() as the keys did, and both sides have to keep
    // using the same conversion or lookups would start to miss.
    const auto found = index.find(uppercased(code));
    // The iterator may only be dereferenced once end() has been ruled out.
    return found == index.end() ? std::nullopt : std::optional<Country>(*found->second);
}

// Returns the one shared table, ordered broadly by English name and not by code, which is why DZ
// stands among the A rows. Positions count from zero with five entries to a source line, so the
// line that begins with BT, the sixth, starts at 25. The last line has four entries and ends at
// 248. Keeping five to a line makes it possible to check an accessor's position by counting lines.
const std::vector<Country>& Country::allCases() {
    // Being a local static, the table is built on the first call, so static initializers in other
    // translation units can already ask for a country. The numeric codes are strings because an
    // integer would lose the leading zeros of "004".
    static const auto& countries = *new std::vector<Country>{
        {"AF", "AFG", "004"}, {"AX", "ALA", "248"}, {"AL", "ALB", "008"}, {"DZ", "DZA", "012"}, {"AS", "ASM", "016"},
        {"AD", "AND", "020"}, {"AO", "AGO", "024"}, {"AI", "AIA", "660"}, {"AQ", "ATA", "010"}, {"AG", "ATG", "028"},
        {"AR", "ARG", "032"}, {"AM", "ARM", "051"}, {"AW", "ABW", "533"}, {"AU", "AUS", "036"}, {"AT", "AUT", "040"},
        {"AZ", "AZE", "031"}, {"BS", "BHS", "044"}, {"BH", "BHR", "048"}, {"BD", "BGD", "050"}, {"BB", "BRB", "052"},
        {"BY", "BLR", "112"}, {"BE", "BEL", "056"}, {"BZ", "BLZ", "084"}, {"BJ", "BEN", "204"}, {"BM", "BMU", "060"},
        {"BT", "BTN", "064"}, {"BO", "BOL", "068"}, {"BQ", "BES", "535"}, {"BA", "BIH", "070"}, {"BW", "BWA", "072"},
        {"BV", "BVT", "074"}, {"BR", "BRA", "076"}, {"IO", "IOT", "086"}, {"BN", "BRN", "096"}, {"BG", "BGR", "100"},
        {"BF", "BFA", "854"}, {"BI", "BDI", "108"}, {"CV", "CPV", "132"}, {"KH", "KHM", "116"}, {"CM", "CMR", "120"},
        {"CA", "CAN", "124"}, {"KY", "CYM", "136"}, {"CF", "CAF", "140"}, {"TD", "TCD", "148"}, {"CL", "CHL", "152"},
        {"CN", "CHN", "156"}, {"CX", "CXR", "162"}, {"CC", "CCK", "166"}, {"CO", "COL", "170"}, {"KM", "COM", "174"},
        {"CG", "COG", "178"}, {"CD", "COD", "180"}, {"CK", "COK", "184"}, {"CR", "CRI", "188"}, {"CI", "CIV", "384"},
        {"HR", "HRV", "191"}, {"CU", "CUB", "192"}, {"CW", "CUW", "531"}, {"CY", "CYP", "196"}, {"CZ", "CZE", "203"},
        {"DK", "DNK", "208"}, {"DJ", "DJI", "262"}, {"DM", "DMA", "212"}, {"DO", "DOM", "214"}, {"EC", "ECU", "218"},
        {"EG", "EGY", "818"}, {"SV", "SLV", "222"}, {"GQ", "GNQ", "226"}, {"ER", "ERI", "232"}, {"EE", "EST", "233"},
        {"SZ", "SWZ", "748"}, {"ET", "ETH", "231"}, {"FK", "FLK", "238"}, {"FO", "FRO", "234"}, {"FJ", "FJI", "242"},
        {"FI", "FIN", "246"}, {"FR", "FRA", "250"}, {"GF", "GUF", "254"}, {"PF", "PYF", "258"}, {"TF", "ATF", "260"},
        {"GA", "GAB", "266"}, {"GM", "GMB", "270"}, {"GE", "GEO", "268"}, {"DE", "DEU", "276"}, {"GH", "GHA", "288"},
        {"GI", "GIB", "292"}, {"GR", "GRC", "300"}, {"GL", "GRL", "304"}, {"GD", "GRD", "308"}, {"GP", "GLP", "312"},
        {"GU", "GUM", "316"}, {"GT", "GTM", "320"}, {"GG", "GGY", "831"}, {"GN", "GIN", "324"}, {"GW", "GNB", "624"},
        {"GY", "GUY", "328"}, {"HT", "HTI", "332"}, {"HM", "HMD", "334"}, {"VA", "VAT", "336"}, {"HN", "HND", "340"},
        {"HK", "HKG", "344"}, {"HU", "HUN", "348"}, {"IS", "ISL", "352"}, {"IN", "IND", "356"}, {"ID", "IDN", "360"},
        {"IR", "IRN", "364"}, {"IQ", "IRQ", "368"}, {"IE", "IRL", "372"}, {"IM", "IMN", "833"}, {"IL", "ISR", "376"},
        {"IT", "ITA", "380"}, {"JM", "JAM", "388"}, {"JP", "JPN", "392"}, {"JE", "JEY", "832"}, {"JO", "JOR", "400"},
        {"KZ", "KAZ", "398"}, {"KE", "KEN", "404"}, {"KI", "KIR", "296"}, {"KP", "PRK", "408"}, {"KR", "KOR", "410"},
        {"KW", "KWT", "414"}, {"KG", "KGZ", "417"}, {"LA", "LAO", "418"}, {"LV", "LVA", "428"}, {"LB", "LBN", "422"},
        {"LS", "LSO", "426"}, {"LR", "LBR", "430"}, {"LY", "LBY", "434"}, {"LI", "LIE", "438"}, {"LT", "LTU", "440"},
        {"LU", "LUX", "442"}, {"MO", "MAC", "446"}, {"MK", "MKD", "807"}, {"MG", "MDG", "450"}, {"MW", "MWI", "454"},
        {"MY", "MYS", "458"}, {"MV", "MDV", "462"}, {"ML", "MLI", "466"}, {"MT", "MLT", "470"}, {"MH", "MHL", "584"},
        {"MQ", "MTQ", "474"}, {"MR", "MRT", "478"}, {"MU", "MUS", "480"}, {"YT", "MYT", "175"}, {"MX", "MEX", "484"},
        {"FM", "FSM", "583"}, {"MD", "MDA", "498"}, {"MC", "MCO", "492"}, {"MN", "MNG", "496"}, {"ME", "MNE", "499"},
        {"MS", "MSR", "500"}, {"MA", "MAR", "504"}, {"MZ", "MOZ", "508"}, {"MM", "MMR", "104"}, {"NA", "NAM", "516"},
        {"NR", "NRU", "520"}, {"NP", "NPL", "524"}, {"NL", "NLD", "528"}, {"NC", "NCL", "540"}, {"NZ", "NZL", "554"},
        {"NI", "NIC", "558"}, {"NE", "NER", "562"}, {"NG", "NGA", "566"}, {"NU", "NIU", "570"}, {"NF", "NFK", "574"},
        {"MP", "MNP", "580"}, {"NO", "NOR", "578"}, {"OM", "OMN", "512"}, {"PK", "PAK", "586"}, {"PW", "PLW", "585"},
        {"PS", "PSE", "275"}, {"PA", "PAN", "591"}, {"PG", "PNG", "598"}, {"PY", "PRY", "600"}, {"PE", "PER", "604"},
        {"PH", "PHL", "608"}, {"PN", "PCN", "612"}, {"PL", "POL", "616"}, {"PT", "PRT", "620"}, {"PR", "PRI", "630"},
        {"QA", "QAT", "634"}, {"RE", "REU", "638"}, {"RO", "ROU", "642"}, {"RU", "RUS", "643"}, {"RW", "RWA", "646"},
        {"BL", "BLM", "652"}, {"SH", "SHN", "654"}, {"KN", "KNA", "659"}, {"LC", "LCA", "662"}, {"MF", "MAF", "663"},
        {"PM", "SPM", "666"}, {"VC", "VCT", "670"}, {"WS", "WSM", "882"}, {"SM", "SMR", "674"}, {"ST", "STP", "678"},
        {"SA", "SAU", "682"}, {"SN", "SEN", "686"}, {"RS", "SRB", "688"}, {"SC", "SYC", "690"}, {"SL", "SLE", "694"},
        {"SG", "SGP", "702"}, {"SX", "SXM", "534"}, {"SK", "SVK", "703"}, {"SI", "SVN", "705"}, {"SB", "SLB", "090"},
        {"SO", "SOM", "706"}, {"ZA", "ZAF", "710"}, {"GS", "SGS", "239"}, {"SS", "SSD", "728"}, {"ES", "ESP", "724"},
        {"LK", "LKA", "144"}, {"SD", "SDN", "729"}, {"SR", "SUR", "740"}, {"SJ", "SJM", "744"}, {"SE", "SWE", "752"},
        {"CH", "CHE", "756"}, {"SY", "SYR", "760"}, {"TW", "TWN", "158"}, {"TJ", "TJK", "762"}, {"TZ", "TZA", "834"},
        {"TH", "THA", "764"}, {"TL", "TLS", "626"}, {"TG", "TGO", "768"}, {"TK", "TKL", "772"}, {"TO", "TON", "776"},
        {"TT", "TTO", "780"}, {"TN", "TUN", "788"}, {"TR", "TUR", "792"}, {"TM", "TKM", "795"}, {"TC", "TCA", "796"},
        {"TV", "TUV", "798"}, {"UG", "UGA", "800"}, {"UA", "UKR", "804"}, {"AE", "ARE", "784"}, {"GB", "GBR", "826"},
        {"US", "USA", "840"}, {"UM", "UMI", "581"}, {"UY", "URY", "858"}, {"UZ", "UZB", "860"}, {"VU", "VUT", "548"},
        {"VE", "VEN", "862"}, {"VN", "VNM", "704"}, {"VG", "VGB", "092"}, {"VI", "VIR", "850"}, {"WF", "WLF", "876"},
        {"EH", "ESH", "732"}, {"YE", "YEM", "887"}, {"ZM", "ZMB", "894"}, {"ZW", "ZWE", "716"},
    };
    return countries;
}

// This accessor and those that follow return references into the shared table. Nothing is copied,
// the reference stays valid until the process ends, and repeated calls give the same address.
const Country& Country::afghanistan() {
    return allCases()[0];
}
const Country& Country::alandIslands() {
    return allCases()[1];
}
const Country& Country::albania() {
    return allCases()[2];
}
// The codes DZ and DZA share no first letter with the name, so check this position against the row
// and not by looking for an A.
const Country& Country::algeria() {
    return allCases()[3];
}
// This is AS; the independent state of Samoa is WS and has its own accessor, samoa(), at 192.
const Country& Country::americanSamoa() {
    return allCases()[4];
}
const Country& Country::andorra() {
    return allCases()[5];
}
const Country& Country::angola() {
    return allCases()[6];
}
const Country& Country::anguilla() {
    return allCases()[7];
}
const Country& Country::antarctica() {
    return allCases()[8];
}
const Country& Country::antiguaAndBarbuda() {
    return allCases()[9];
}
const Country& Country::argentina() {
    return allCases()[10];
}
const Country& Country::armenia() {
    return allCases()[11];
}
const Country& Country::aruba() {
    return allCases()[12];
}
// Australia is AU, 036, and the next row is Austria with AT, 040, so a slip of one position here
// gives a plausible but wrong country.
const Country& Country::australia() {
    return allCases()[13];
}
const Country& Country::austria() {
    return allCases()[14];
}
const Country& Country::azerbaijan() {
    return allCases()[15];
}
const Country& Country::bahamas() {
    return allCases()[16];
}
const Country& Country::bahrain() {
    return allCases()[17];
}
const Country& Country::bangladesh() {
    return allCases()[18];
}
const Country& Country::barbados() {
    return allCases()[19];
}
const Country& Country::belarus() {
    return allCases()[20];
}
const Country& Country::belgium() {
    return allCases()[21];
}
const Country& Country::belize() {
    return allCases()[22];
}
const Country& Country::benin() {
    return allCases()[23];
}
const Country& Country::bermuda() {
    return allCases()[24];
}
const Country& Country::bhutan() {
    return allCases()[25];
}
const Country& Country::bolivia() {
    return allCases()[26];
}
// The entry BQ, BES, 535 stands for Bonaire, Sint Eustatius and Saba together, though the name
// mentions just the first.
const Country& Country::bonaire() {
    return allCases()[27];
}
const Country& Country::bosniaAndHerzegovina() {
    return allCases()[28];
}
const Country& Country::botswana() {
    return allCases()[29];
}
const Country& Country::bouvetIsland() {
    return allCases()[30];
}
const Country& Country::brazil() {
    return allCases()[31];
}
// The row is filed under British and not under Indian, so IO sits between Brazil and Brunei.
const Country& Country::britishIndianOceanTerritory() {
    return allCases()[32];
}
const Country& Country::bruneiDarussalam() {
    return allCases()[33];
}
const Country& Country::bulgaria() {
    return allCases()[34];
}
const Country& Country::burkinaFaso() {
    return allCases()[35];
}
const Country& Country::burundi() {
    return allCases()[36];
}
const Country& Country::caboVerde() {
    return allCases()[37];
}
const Country& Country::cambodia() {
    return allCases()[38];
}
const Country& Country::cameroon() {
    return allCases()[39];
}
const Country& Country::canada() {
    return allCases()[40];
}
const Country& Country::caymanIslands() {
    return allCases()[41];
}
const Country& Country::centralAfricanRepublic() {
    return allCases()[42];
}
const Country& Country::chad() {
    return allCases()[43];
}
const Country& Country::chile() {
    return allCases()[44];
}
const Country& Country::china() {
    return allCases()[45];
}
const Country& Country::christmasIsland() {
    return allCases()[46];
}
const Country& Country::cocosIslands() {
    return allCases()[47];
}
const Country& Country::colombia() {
    return allCases()[48];
}
const Country& Country::comoros() {
    return allCases()[49];
}
// This is CG, COG, 178, the state whose capital is Brazzaville. It stands directly before the
// other Congo.
const Country& Country::republicOfTheCongo() {
    return allCases()[50];
}
// The short name returns CD, COD, 180, the Democratic Republic of the Congo; a caller that wants
// CG needs republicOfTheCongo().
const Country& Country::congo() {
    return allCases()[51];
}
const Country& Country::cookIslands() {
    return allCases()[52];
}
const Country& Country::costaRica() {
    return allCases()[53];
}
const Country& Country::coteDIvoire() {
    return allCases()[54];
}
const Country& Country::croatia() {
    return allCases()[55];
}
const Country& Country::cuba() {
    return allCases()[56];
}
const Country& Country::curacao() {
    return allCases()[57];
}
const Country& Country::cyprus() {
    return allCases()[58];
}
const Country& Country::czechia() {
    return allCases()[59];
}
const Country& Country::denmark() {
    return allCases()[60];
}
const Country& Country::djibouti() {
    return allCases()[61];
}
// Dominica is DM, DMA, and the next row is the Dominican Republic with DO, DOM. The codes differ
// in the last letter alone, so compare them in full when moving rows.
const Country& Country::dominica() {
    return allCases()[62];
}
const Country& Country::dominicanRepublic() {
    return allCases()[63];
}
const Country& Country::ecuador() {
    return allCases()[64];
}
const Country& Country::egypt() {
    return allCases()[65];
}
const Country& Country::elSalvador() {
    return allCases()[66];
}
// GQ is one of four entries with Guinea in the name; the others are GN at 93, GW at 94 and PG at
// 172.
const Country& Country::equatorialGuinea() {
    return allCases()[67];
}
const Country& Country::eritrea() {
    return allCases()[68];
}
const Country& Country::estonia() {
    return allCases()[69];
}
// The codes SZ and SWZ match the older name Swaziland, while the row is sorted as Eswatini,
// between Estonia and Ethiopia.
const Country& Country::eswatini() {
    return allCases()[70];
}
const Country& Country::ethiopia() {
    return allCases()[71];
}
const Country& Country::falklandIslands() {
    return allCases()[72];
}
const Country& Country::faroeIslands() {
    return allCases()[73];
}
const Country& Country::fiji() {
    return allCases()[74];
}
const Country& Country::finland() {
    return allCases()[75];
}
const Country& Country::france() {
    return allCases()[76];
}
const Country& Country::frenchGuiana() {
    return allCases()[77];
}
const Country& Country::frenchPolynesia() {
    return allCases()[78];
}
// TF closes the group filed under French, after GF and PF. Other French territories, such as
// Guadeloupe and Mayotte, stand under their own names.
const Country& Country::frenchSouthernTerritories() {
    return allCases()[79];
}
const Country& Country::gabon() {
    return allCases()[80];
}
const Country& Country::gambia() {
    return allCases()[81];
}
// GE is the country in the Caucasus; the islands of South Georgia are GS, at 207.
const Country& Country::georgia() {
    return allCases()[82];
}
// DE stands between GE and GH because the row goes by the English name.
const Country& Country::germany() {
    return allCases()[83];
}
const Country& Country::ghana() {
    return allCases()[84];
}
const Country& Country::gibraltar() {
    return allCases()[85];
}
const Country& Country::greece() {
    return allCases()[86];
}
const Country& Country::greenland() {
    return allCases()[87];
}
const Country& Country::grenada() {
    return allCases()[88];
}
const Country& Country::guadeloupe() {
    return allCases()[89];
}
const Country& Country::guam() {
    return allCases()[90];
}
const Country& Country::guatemala() {
    return allCases()[91];
}
const Country& Country::guernsey() {
    return allCases()[92];
}
const Country& Country::guinea() {
    return allCases()[93];
}
const Country& Country::guineaBissau() {
    return allCases()[94];
}
const Country& Country::guyana() {
    return allCases()[95];
}
const Country& Country::haiti() {
    return allCases()[96];
}
const Country& Country::heardIslandAndMcDonaldIslands() {
    return allCases()[97];
}
// The Vatican is found here under H, while its codes are VA and VAT.
const Country& Country::holySee() {
    return allCases()[98];
}
const Country& Country::honduras() {
    return allCases()[99];
}
const Country& Country::hongKong() {
    return allCases()[100];
}
const Country& Country::hungary() {
    return allCases()[101];
}
const Country& Country::iceland() {
    return allCases()[102];
}
const Country& Country::india() {
    return allCases()[103];
}
const Country& Country::indonesia() {
    return allCases()[104];
}
// Iran and Iraq are neighbours, and their alpha-3 codes IRN and IRQ differ in the last letter
// only.
const Country& Country::iran() {
    return allCases()[105];
}
const Country& Country::iraq() {
    return allCases()[106];
}
const Country& Country::ireland() {
    return allCases()[107];
}
const Country& Country::isleOfMan() {
    return allCases()[108];
}
const Country& Country::israel() {
    return allCases()[109];
}
const Country& Country::italy() {
    return allCases()[110];
}
const Country& Country::jamaica() {
    return allCases()[111];
}
const Country& Country::japan() {
    return allCases()[112];
}
const Country& Country::jersey() {
    return allCases()[113];
}
const Country& Country::jordan() {
    return allCases()[114];
}
const Country& Country::kazakhstan() {
    return allCases()[115];
}
const Country& Country::kenya() {
    return allCases()[116];
}
const Country& Country::kiribati() {
    return allCases()[117];
}
// Both Koreas are sorted under K and not under N or S, so KP follows Kiribati and comes directly
// before KR.
const Country& Country::northKorea() {
    return allCases()[118];
}
const Country& Country::southKorea() {
    return allCases()[119];
}
const Country& Country::kuwait() {
    return allCases()[120];
}
const Country& Country::kyrgyzstan() {
    return allCases()[121];
}
const Country& Country::laos() {
    return allCases()[122];
}
const Country& Country::latvia() {
    return allCases()[123];
}
const Country& Country::lebanon() {
    return allCases()[124];
}
const Country& Country::lesotho() {
    return allCases()[125];
}
const Country& Country::liberia() {
    return allCases()[126];
}
const Country& Country::libya() {
    return allCases()[127];
}
const Country& Country::liechtenstein() {
    return allCases()[128];
}
const Country& Country::lithuania() {
    return allCases()[129];
}
const Country& Country::luxembourg() {
    return allCases()[130];
}
const Country& Country::macau() {
    return allCases()[131];
}
// MK, MKD, 807 follows Macau, whose MO and MAC are easy to mistake for it.
const Country& Country::macedonia() {
    return allCases()[132];
}
const Country& Country::madagascar() {
    return allCases()[133];
}
const Country& Country::malawi() {
    return allCases()[134];
}
const Country& Country::malaysia() {
    return allCases()[135];
}
const Country& Country::maldives() {
    return allCases()[136];
}
const Country& Country::mali() {
    return allCases()[137];
}
// Malta is MT with the alpha-3 code MLT, whereas Mali, one position earlier, is ML with MLI.
const Country& Country::malta() {
    return allCases()[138];
}
const Country& Country::marshallIslands() {
    return allCases()[139];
}
const Country& Country::martinique() {
    return allCases()[140];
}
// MR, MU and YT follow one another from 141 to 143, with MRT, MUS and MYT as their alpha-3 codes.
const Country& Country::mauritania() {
    return allCases()[141];
}
const Country& Country::mauritius() {
    return allCases()[142];
}
const Country& Country::mayotte() {
    return allCases()[143];
}
const Country& Country::mexico() {
    return allCases()[144];
}
const Country& Country::micronesia() {
    return allCases()[145];
}
const Country& Country::moldova() {
    return allCases()[146];
}
const Country& Country::monaco() {
    return allCases()[147];
}
const Country& Country::mongolia() {
    return allCases()[148];
}
const Country& Country::montenegro() {
    return allCases()[149];
}
const Country& Country::montserrat() {
    return allCases()[150];
}
const Country& Country::morocco() {
    return allCases()[151];
}
const Country& Country::mozambique() {
    return allCases()[152];
}
const Country& Country::myanmar() {
    return allCases()[153];
}
const Country& Country::namibia() {
    return allCases()[154];
}
const Country& Country::nauru() {
    return allCases()[155];
}
const Country& Country::nepal() {
    return allCases()[156];
}
const Country& Country::netherlands() {
    return allCases()[157];
}
const Country& Country::newCaledonia() {
    return allCases()[158];
}
const Country& Country::newZealand() {
    return allCases()[159];
}
const Country& Country::nicaragua() {
    return allCases()[160];
}
// Niger is NE, NER, 562, and Nigeria comes next as NG, NGA, 566, so the position decides between
// two very similar names.
const Country& Country::niger() {
    return allCases()[161];
}
const Country& Country::nigeria() {
    return allCases()[162];
}
const Country& Country::niue() {
    return allCases()[163];
}
const Country& Country::norfolkIsland() {
    return allCases()[164];
}
const Country& Country::northernMarianaIslands() {
    return allCases()[165];
}
const Country& Country::norway() {
    return allCases()[166];
}
const Country& Country::oman() {
    return allCases()[167];
}
const Country& Country::pakistan() {
    return allCases()[168];
}
const Country& Country::palau() {
    return allCases()[169];
}
const Country& Country::palestine() {
    return allCases()[170];
}
const Country& Country::panama() {
    return allCases()[171];
}
const Country& Country::papuaNewGuinea() {
    return allCases()[172];
}
const Country& Country::paraguay() {
    return allCases()[173];
}
const Country& Country::peru() {
    return allCases()[174];
}
const Country& Country::philippines() {
    return allCases()[175];
}
const Country& Country::pitcairnIslands() {
    return allCases()[176];
}
const Country& Country::poland() {
    return allCases()[177];
}
const Country& Country::portugal() {
    return allCases()[178];
}
const Country& Country::puertoRico() {
    return allCases()[179];
}
const Country& Country::qatar() {
    return allCases()[180];
}
const Country& Country::reunion() {
    return allCases()[181];
}
const Country& Country::romania() {
    return allCases()[182];
}
const Country& Country::russianFederation() {
    return allCases()[183];
}
const Country& Country::rwanda() {
    return allCases()[184];
}
// The rows named Saint run from here to 191 as BL, SH, KN, LC, MF, PM and VC. They go by name, so
// their codes look unordered.
const Country& Country::saintBarthelemy() {
    return allCases()[185];
}
const Country& Country::saintHelena() {
    return allCases()[186];
}
const Country& Country::saintKittsAndNevis() {
    return allCases()[187];
}
const Country& Country::saintLucia() {
    return allCases()[188];
}
// MF is the French part of the island; the Dutch part is a separate entry, SX.
const Country& Country::saintMartinFrenchPart() {
    return allCases()[189];
}
const Country& Country::saintPierreAndMiquelon() {
    return allCases()[190];
}
const Country& Country::saintVincentAndTheGrenadines() {
    return allCases()[191];
}
// WS is the independent state, not American Samoa, which is AS at 4.
const Country& Country::samoa() {
    return allCases()[192];
}
const Country& Country::sanMarino() {
    return allCases()[193];
}
const Country& Country::saoTomeAndPrincipe() {
    return allCases()[194];
}
const Country& Country::saudiArabia() {
    return allCases()[195];
}
const Country& Country::senegal() {
    return allCases()[196];
}
const Country& Country::serbia() {
    return allCases()[197];
}
const Country& Country::seychelles() {
    return allCases()[198];
}
const Country& Country::sierraLeone() {
    return allCases()[199];
}
const Country& Country::singapore() {
    return allCases()[200];
}
// The Dutch spelling Sint puts SX at 201, twelve places after the French part at 189.
const Country& Country::sintMaartenDutchPart() {
    return allCases()[201];
}
// Slovakia is SK, SVK, 703 and Slovenia, right after it, is SI, SVN, 705, so the alpha-3 codes
// again differ in the last letter only.
const Country& Country::slovakia() {
    return allCases()[202];
}
const Country& Country::slovenia() {
    return allCases()[203];
}
const Country& Country::solomonIslands() {
    return allCases()[204];
}
const Country& Country::somalia() {
    return allCases()[205];
}
// ZA and ZAF stand among the S rows because of the English name; ZM and ZW are at the very end.
const Country& Country::southAfrica() {
    return allCases()[206];
}
// The alpha-2 code is GS but the alpha-3 code is SGS, so the two begin with different letters.
const Country& Country::southGeorgiaAndSouthSandwichIslands() {
    return allCases()[207];
}
// SS is filed under South and therefore comes three places before Sudan, which is SD at 211.
const Country& Country::southSudan() {
    return allCases()[208];
}
// Spain has the codes ES and ESP; the similar EE and EST belong to Estonia, at 69.
const Country& Country::spain() {
    return allCases()[209];
}
const Country& Country::sriLanka() {
    return allCases()[210];
}
const Country& Country::sudan() {
    return allCases()[211];
}
const Country& Country::suriname() {
    return allCases()[212];
}
// A single entry, SJ, covers Svalbard and Jan Mayen, so the two can't be told apart by code.
const Country& Country::svalbardAndJanMayen() {
    return allCases()[213];
}
const Country& Country::sweden() {
    return allCases()[214];
}
// CH, CHE, 756 is Switzerland; China is CN, at 45, and Chile is CL, at 44.
const Country& Country::switzerland() {
    return allCases()[215];
}
const Country& Country::syrianArabRepublic() {
    return allCases()[216];
}
const Country& Country::taiwan() {
    return allCases()[217];
}
const Country& Country::tajikistan() {
    return allCases()[218];
}
const Country& Country::tanzania() {
    return allCases()[219];
}
const Country& Country::thailand() {
    return allCases()[220];
}
// Sorted under Timor, TL comes after Thailand and before Togo.
const Country& Country::timorLeste() {
    return allCases()[221];
}
const Country& Country::togo() {
    return allCases()[222];
}
const Country& Country::tokelau() {
    return allCases()[223];
}
const Country& Country::tonga() {
    return allCases()[224];
}
const Country& Country::trinidadAndTobago() {
    return allCases()[225];
}
const Country& Country::tunisia() {
    return allCases()[226];
}
const Country& Country::turkey() {
    return allCases()[227];
}
const Country& Country::turkmenistan() {
    return allCases()[228];
}
const Country& Country::turksAndCaicosIslands() {
    return allCases()[229];
}
const Country& Country::tuvalu() {
    return allCases()[230];
}
const Country& Country::uganda() {
    return allCases()[231];
}
// Ukraine is UA, UKR, 804, and its row lies two places before GB.
const Country& Country::ukraine() {
    return allCases()[232];
}
const Country& Country::unitedArabEmirates() {
    return allCases()[233];
}
// The alpha-2 code is GB. The table has no UK, so from("uk") gives nullopt.
const Country& Country::unitedKingdomAndNorthernIreland() {
    return allCases()[234];
}
const Country& Country::unitedStatesOfAmerica() {
    return allCases()[235];
}
// UM is an entry of its own, so hasCode("US") is false for it even though the islands belong to
// the United States.
const Country& Country::unitedStatesMinorOutlyingIslands() {
    return allCases()[236];
}
const Country& Country::uruguay() {
    return allCases()[237];
}
const Country& Country::uzbekistan() {
    return allCases()[238];
}
const Country& Country::vanuatu() {
    return allCases()[239];
}
const Country& Country::venezuela() {
    return allCases()[240];
}
const Country& Country::vietNam() {
    return allCases()[241];
}
// The two Virgin Islands entries are neighbours: VG, VGB, 092 is the British one and VI, VIR, 850
// the one of the United States.
const Country& Country::virginIslandsBritish() {
    return allCases()[242];
}
const Country& Country::virginIslandsUS() {
    return allCases()[243];
}
const Country& Country::wallisAndFutuna() {
    return allCases()[244];
}
// EH and ESH stand near the end of the table because the row goes by the name Western Sahara.
const Country& Country::westernSahara() {
    return allCases()[245];
}
const Country& Country::yemen() {
    return allCases()[246];
}
const Country& Country::zambia() {
    return allCases()[247];
}
// This is the highest valid position in a table of 249 rows. operator[] makes no range check, so
// if a row were removed without renumbering, this call would read past the end instead of
// reporting it.
const Country& Country::zimbabwe() {
    return allCases()[248];
}
