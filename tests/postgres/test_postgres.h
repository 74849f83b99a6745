#pragma once

#include <string>

namespace test_postgres {

/// The libpq connection string of the tests' own PostgreSQL: the cluster that ctest's
/// fixture started (its state file in FRYER_TEST_POSTGRES_STATE), else one this process starts
/// on first use and stops when it ends. Empty, with the reason logged, when none can start.
std::string server();

/// A new empty database on that server for one test, by its connection string.
std::string freshDatabase();

}  // namespace test_postgres
