/*
 * Tells which staff stand at which cell of a base, from one table grouped by base in ascending
 * order. StaffPostsOfBase copies the rows of one base in table order. Base 46 has no rows of its
 * own: it is built from base 5's rows, relabelled as base 46 with their shopkeeper moved, followed
 * by three seated guards and two rows of government clerks. CounterKindOfRole maps a role text to
 * the letter of the counter it serves at by exact match. Roles absent from its list, such as Ship
 * Dealer, Guard, Security Guard and Pole Dancer, get 0.
 */
#include "onfoot/staffposts.h"

#include <utility>

namespace {

// By base, in order. Guild masters stand in white, receptionists in magenta, ship
// dealers in yellow; colour 0 is drawn at random per person.
constexpr StaffPostRecord StaffPosts[] = {
    {1, "Bartender", 61, 19, 7, 4},
    {1, "Guild Master", 78, 58, 15, 4},
    {1, "Hotel Concierge", 38, 17, 0, 4},
    {1, "Receptionist", 78, 27, 13, 4},
    {1, "Ship Dealer", 12, 54, 14, 4},
    {2, "Bartender", 60, 36, 13, 4},
    {2, "Hotel Concierge", 31, 27, 9, 4},
    {2, "Ship Dealer", 58, 24, 14, 4},
    {3, "Bartender", 23, 81, 4, 4},
    {3, "Guild Master", 27, 26, 15, 4},
    {3, "Hotel Concierge", 14, 52, 0, 4},
    {3, "Receptionist", 27, 9, 13, 4},
    {3, "Ship Dealer", 62, 45, 14, 4},
    {3, "Shopkeeper", 79, 55, 0, 4},
    {4, "Bartender", 83, 39, 7, 4},
    {4, "Guild Master", 62, 37, 15, 4},
    {4, "Hotel Concierge", 33, 29, 0, 4},
    {4, "Receptionist", 53, 36, 13, 4},
    {4, "Ship Dealer", 63, 74, 14, 4},
    {4, "Shopkeeper", 25, 51, 0, 4},
    {5, "Bartender", 31, 76, 3, 4},
    {5, "Guild Master", 30, 6, 15, 4},
    {5, "Hotel Concierge", 7, 29, 0, 4},
    {5, "Receptionist", 22, 9, 13, 4},
    {5, "Ship Dealer", 80, 28, 14, 4},
    {5, "Shopkeeper", 77, 79, 0, 4},
    {6, "Bartender", 52, 63, 0, 4},
    {6, "Guild Master", 83, 53, 15, 4},
    {6, "Hotel Concierge", 30, 62, 0, 4},
    {6, "Receptionist", 83, 43, 13, 4},
    {6, "Ship Dealer", 43, 40, 14, 4},
    {6, "Shopkeeper", 83, 64, 0, 4},
    {7, "Bartender", 41, 69, 0, 4},
    {7, "Guild Master", 66, 60, 15, 4},
    {7, "Receptionist", 58, 43, 13, 4},
    {7, "Shopkeeper", 32, 37, 0, 4},
    {8, "Bartender", 50, 31, 0, 4},
    {8, "Ship Dealer", 37, 35, 14, 4},
    {9, "Bartender", 47, 55, 0, 4},
    {9, "Guild Master", 9, 63, 15, 4},
    {9, "Hotel Concierge", 76, 40, 0, 4},
    {9, "Receptionist", 37, 62, 13, 4},
    {9, "Ship Dealer", 17, 28, 14, 4},
    {9, "Shopkeeper", 81, 19, 0, 4},
    {10, "Bartender", 32, 9, 0, 4},
    {10, "Guild Master", 48, 24, 15, 4},
    {10, "Hotel Concierge", 18, 19, 0, 4},
    {10, "Receptionist", 39, 32, 13, 4},
    {10, "Ship Dealer", 44, 10, 14, 4},
    {10, "Shopkeeper", 34, 44, 0, 4},
    {11, "Bartender", 34, 60, 0, 4},
    {11, "Shopkeeper", 38, 24, 0, 4},
    {12, "Bartender", 54, 59, 0, 4},
    {12, "Guild Master", 48, 28, 15, 4},
    {12, "Hotel Concierge", 37, 66, 0, 4},
    {12, "Receptionist", 29, 26, 13, 4},
    {12, "Ship Dealer", 31, 58, 14, 4},
    {13, "Bartender", 33, 35, 0, 4},
    {13, "Guild Master", 53, 35, 15, 4},
    {13, "Ship Dealer", 46, 52, 14, 4},
    {14, "Bartender", 34, 38, 0, 4},
    {14, "Guild Master", 40, 53, 15, 4},
    {14, "Receptionist", 53, 44, 13, 4},
    {14, "Ship Dealer", 42, 42, 14, 4},
    {15, "Bartender", 51, 53, 0, 4},
    {15, "Ship Dealer", 49, 33, 14, 4},
    {16, "Bartender", 37, 39, 0, 4},
    {16, "Guild Master", 73, 51, 15, 4},
    {16, "Hotel Concierge", 45, 64, 0, 4},
    {16, "Receptionist", 73, 32, 13, 4},
    {16, "Ship Dealer", 16, 45, 14, 4},
    {16, "Shopkeeper", 73, 62, 0, 4},
    {17, "Bartender", 77, 50, 0, 4},
    {17, "Guild Master", 50, 71, 15, 4},
    {17, "Receptionist", 74, 69, 13, 4},
    {17, "Ship Dealer", 23, 36, 14, 4},
    {17, "Shopkeeper", 14, 61, 0, 4},
    {18, "Bartender", 49, 67, 0, 4},
    {18, "Guild Master", 15, 63, 15, 4},
    {18, "Ship Dealer", 73, 40, 14, 4},
    {18, "Shopkeeper", 69, 47, 0, 4},
    {19, "Bartender", 49, 55, 0, 4},
    {19, "Ship Dealer", 35, 35, 14, 4},
    {19, "Shopkeeper", 61, 53, 0, 4},
    {20, "Prison Administrator", 33, 39, 9, 4},
    {20, "Guard", 39, 41, 9, 5},
    {20, "Guard", 39, 43, 9, 5},
    {21, "Bartender", 52, 64, 0, 4},
    {21, "Ship Dealer", 60, 45, 14, 4},
    {21, "Shopkeeper", 27, 57, 0, 4},
    {22, "Bartender", 52, 33, 0, 4},
    {22, "Ship Dealer", 33, 49, 14, 4},
    {22, "Shopkeeper", 56, 47, 0, 4},
    {23, "Bartender", 25, 40, 0, 4},
    {23, "Guild Master", 19, 66, 15, 4},
    {23, "Ship Dealer", 45, 9, 14, 4},
    {23, "Shopkeeper", 75, 25, 0, 4},
    {24, "Bartender", 60, 51, 0, 4},
    {24, "Hotel Concierge", 50, 30, 0, 4},
    {25, "Bartender", 51, 24, 0, 4},
    {25, "Hotel Concierge", 57, 43, 0, 4},
    {26, "Bartender", 47, 37, 0, 4},
    {27, "Bartender", 46, 37, 0, 4},
    {28, "Bartender", 27, 46, 3, 4},
    {28, "Guild Master", 26, 60, 15, 4},
    {28, "Receptionist", 36, 60, 13, 4},
    {28, "Ship Dealer", 34, 25, 14, 4},
    {28, "Shopkeeper", 33, 67, 0, 4},
    {29, "Bartender", 48, 36, 0, 4},
    {29, "Guild Master", 62, 67, 15, 4},
    {29, "Hotel Concierge", 38, 30, 0, 4},
    {29, "Receptionist", 74, 57, 13, 4},
    {29, "Ship Dealer", 16, 64, 14, 4},
    {29, "Shopkeeper", 79, 66, 0, 4},
    {30, "Bartender", 11, 4, 0, 4},
    {30, "Guild Master", 37, 37, 15, 4},
    {30, "Hotel Concierge", 45, 19, 0, 4},
    {30, "Receptionist", 18, 24, 13, 4},
    {30, "Ship Dealer", 80, 38, 14, 4},
    {30, "Shopkeeper", 20, 36, 0, 4},
    {30, "Furniture Shopkeeper", 57, 3, 0, 4},
    {30, "Flower Shopkeeper", 68, 4, 0, 4},
    {30, "Box Shopkeeper", 70, 4, 0, 4},
    {30, "Waitress", 84, 3, 3, 4},
    {30, "Waitress", 85, 4, 3, 4},
    {31, "Bartender", 52, 52, 0, 4},
    {31, "Ship Dealer", 43, 35, 14, 4},
    {32, "Bartender", 36, 32, 0, 4},
    {32, "Guild Master", 51, 33, 15, 4},
    {32, "Receptionist", 40, 54, 13, 4},
    {32, "Ship Dealer", 54, 46, 14, 4},
    {33, "Bartender", 26, 50, 3, 4},
    {33, "Guild Master", 43, 38, 15, 4},
    {33, "Ship Dealer", 11, 48, 14, 4},
    {33, "Shopkeeper", 43, 30, 0, 4},
    {34, "Bartender", 47, 18, 0, 4},
    {34, "Guild Master", 47, 25, 15, 4},
    {34, "Ship Dealer", 15, 60, 14, 4},
    {35, "Bartender", 33, 40, 0, 4},
    {35, "Guild Master", 23, 53, 15, 4},
    {35, "Ship Dealer", 35, 55, 14, 4},
    {36, "Bartender", 34, 51, 0, 4},
    {36, "Guild Master", 43, 42, 15, 4},
    {36, "Receptionist", 45, 43, 13, 4},
    {37, "Bartender", 55, 36, 0, 4},
    {37, "Shopkeeper", 55, 46, 0, 4},
    {38, "Clerk", 40, 37, 15, 4},
    {38, "Security Guard", 44, 35, 9, 5},
    {38, "Security Guard", 43, 51, 9, 5},
    {39, "Bartender", 30, 11, 4, 4},
    {39, "Guild Master", 78, 58, 15, 4},
    {39, "Hotel Concierge", 62, 19, 0, 4},
    {39, "Receptionist", 79, 43, 13, 4},
    {39, "Ship Dealer", 34, 76, 14, 4},
    {39, "Shopkeeper", 21, 47, 0, 4},
    {40, "Bartender", 34, 34, 0, 4},
    {40, "Guild Master", 33, 49, 15, 4},
    {40, "Ship Dealer", 54, 36, 14, 4},
    {40, "Shopkeeper", 40, 43, 0, 4},
    {41, "Bartender", 58, 29, 4, 4},
    {41, "Guild Master", 17, 45, 15, 4},
    {41, "Hotel Concierge", 19, 68, 0, 4},
    {41, "Receptionist", 41, 48, 13, 4},
    {41, "Ship Dealer", 21, 19, 14, 4},
    {41, "Shopkeeper", 40, 56, 0, 4},
    {42, "Bartender", 58, 46, 0, 4},
    {42, "Hotel Concierge", 39, 49, 0, 4},
    {42, "Pole Dancer", 31, 15, 13, 4},
    {43, "Bartender", 65, 28, 0, 4},
    {43, "Guild Master", 65, 51, 15, 4},
    {43, "Ship Dealer", 32, 16, 14, 4},
    {44, "Bartender", 20, 21, 0, 4},
    {44, "Guild Master", 56, 22, 15, 4},
    {44, "Receptionist", 68, 22, 13, 4},
    {44, "Ship Dealer", 45, 59, 14, 4},
    {45, "Bartender", 27, 57, 4, 4},
    {45, "Guild Master", 23, 26, 15, 4},
    {45, "Receptionist", 23, 17, 13, 4},
    {45, "Ship Dealer", 22, 46, 14, 4},
    {45, "Shopkeeper", 25, 69, 0, 4},
};

// Base 46 appears nowhere in StaffPosts, whose base numbers run 1..45, so its list comes only from
// the two builders below.
constexpr uint8_t GovernmentBase = 46;
// The base whose staff base 46 copies.
constexpr uint8_t GovernmentModel = 5;

// Copies base 5's six posts in table order, then relabels them as base 46. The second loop walks
// the whole vector, so it expects posts to hold only those copies, as StaffPostsOfBase arranges by
// calling it first on an empty vector.
void AddBaseFivePosts(std::vector<StaffPostRecord>& posts) {
    for (const StaffPostRecord& p : StaffPosts)
        if (p.Base == GovernmentModel) posts.push_back(p);
    for (StaffPostRecord& p : posts) {
        p.Base = GovernmentBase;
        // Role is compared as text, not as a pointer. Only the column moves, so base 5's
        // shopkeeper at (77, 79) stands at (59, 79) in base 46.
        if (std::string(p.Role) == "Shopkeeper") p.X = 59;
    }
}

// The seat of government: three seated guards, and the clerks behind the counters
// of the two rows facing its hall.
void AddGovernmentPosts(std::vector<StaffPostRecord>& posts) {
    // Column and row of each of the three seated guards, all drawn in colour 9.
    const uint8_t guards[3][2] = {{26, 51}, {26, 55}, {60, 53}};
    for (const auto& g : guards) posts.push_back({GovernmentBase, "Guard", g[0], g[1], 9, SeatedStance});
    // Rows 46 and 60 at columns 35, 39, 43, 47, 51, 55 and 59 give seven clerks a row, fourteen in
    // all, each with colour 0, so each gets a random person colour. After 59, x steps to 63 and
    // the loop ends, still inside the byte range.
    for (uint8_t row : {46, 60})
        for (uint8_t x = 35; x <= 59; x += 4) posts.push_back({GovernmentBase, "Government Clerk", x, row, 0, PostStance});
}

}  // namespace

// Returns a fresh vector on each call. Base 46 gives 23 posts: base 5's 6, the 3 guards and the 14
// clerks, in that order. Base 20 gives its administrator and two guards. A base number with no
// rows, such as 0 or anything from 47 up, gives an empty vector.
std::vector<StaffPostRecord> StaffPostsOfBase(int base) {
    std::vector<StaffPostRecord> posts;
    // Checked before the table scan, so base 46's posts come only from the builders, in the order
    // copies, guards, clerks.
    if (base == GovernmentBase) {
        AddBaseFivePosts(posts);
        AddGovernmentPosts(posts);
        return posts;
    }
    // A single linear pass keeps the table order, which is the order in which the staff are added.
    for (const StaffPostRecord& p : StaffPosts)
        if (p.Base == base) posts.push_back(p);
    return posts;
}

// Roles are matched whole and case-sensitively, so "Clerk" gives 'A' while "Government Clerk"
// gives 'U', and "Prison Administrator" shares 'A' with "Clerk".
char CounterKindOfRole(const std::string& role) {
    static constexpr std::pair<const char*, char> Counters[] = {
        {"Prison Administrator", 'A'}, {"Clerk", 'A'}, {"Bartender", 'D'}, {"Receptionist", 'E'},
        {"Guild Master", 'F'}, {"Hotel Concierge", 'G'}, {"Shopkeeper", 'J'}, {"Furniture Shopkeeper", 'Q'},
        {"Flower Shopkeeper", 'R'}, {"Box Shopkeeper", 'S'}, {"Waitress", 'V'}, {"Government Clerk", 'U'},
    };
    // The twelve entries are scanned in order and the first match wins; no name appears twice.
    for (const auto& [name, kind] : Counters)
        if (role == name) return kind;
    // The char value zero, not a letter.
    return 0;
}
