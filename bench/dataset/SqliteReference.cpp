// The work of FillAndRead in DataSetBench.cpp on an in-memory SQLite table. Built for the build machine.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Inserts a million rows through one prepared statement, reads them all back and prints a sum over
// every column. The count and the values must stay equal to those of the dataset benchmark, or the
// two times no longer describe the same work.
constexpr int kRecords = 1'000'000;

// Aborting gives the process a failing exit status, so a broken run does not end like a finished
// one.
void Check(bool succeeded) {
  if (!succeeded) std::abort();
}

}  // namespace

int main() {
  sqlite3* db = nullptr;
  // NOMUTEX leaves out the connection's locking, which a single thread does not need.
  Check(sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK);
  const auto execute = [db](const char* sql) {
    Check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK);
  };
  const auto prepare = [db](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK);
    return statement;
  };

  // The closing BEGIN puts all inserts into one transaction; otherwise each would commit by
  // itself.
  execute("CREATE TABLE t(id INTEGER, name TEXT, amount REAL, filed REAL, period INTEGER); BEGIN");
  sqlite3_stmt* insert = prepare("INSERT INTO t VALUES(?, ?, ?, ?, ?)");
  for (int i = 0; i < kRecords; ++i) {
    sqlite3_bind_int(insert, 1, i);
    // SQLITE_STATIC spares a copy, as the literal outlives the statement. Parameters count from 1,
    // the result columns below from 0.
    sqlite3_bind_text(insert, 2, "增值税 2024-0001", -1, SQLITE_STATIC);
    sqlite3_bind_double(insert, 3, i * 0.25);
    sqlite3_bind_double(insert, 4, 45000.5 + i % 365);
    sqlite3_bind_int(insert, 5, 202401 + i % 12);
    Check(sqlite3_step(insert) == SQLITE_DONE);
    // A statement must be reset before new values can be bound to it.
    sqlite3_reset(insert);
  }
  execute("COMMIT");

  double sum = 0;
  sqlite3_stmt* select = prepare("SELECT * FROM t");
  while (sqlite3_step(select) == SQLITE_ROW) {
    sum += sqlite3_column_int(select, 0) + sqlite3_column_text(select, 1)[0] +
           sqlite3_column_double(select, 2) + sqlite3_column_double(select, 3) +
           sqlite3_column_int(select, 4);
  }
  std::printf("%f\n", sum);
  // sqlite3_close refuses to close a connection with unfinalized statements.
  sqlite3_finalize(insert);
  sqlite3_finalize(select);
  sqlite3_close(db);
}
