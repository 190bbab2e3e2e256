#pragma once
// The register's filters, one selected at a time (the actions aSzur0..aSzur6
// in this order).
enum class RegisterFilter {
    None = 0,  // "Nincs szűrés"
    Today,     // "Csak a mai nap"
    Pending,   // "Csak függő"
    Received,  // "Beérkezett" (status 1)
    Payable,   // "Fizethető" (status 2)
    Paid,      // "Fizetve" (status 3)
    Period,    // "Időszak"
};
