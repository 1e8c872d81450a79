/*
 * Validates and quotes table names for each SQL dialect and writes the script's opening: client
 * settings, a CREATE TABLE whose column types are sized from what the word lists can hold, and the
 * transaction's start. CheckTableName must pass before QuoteSqlName is used, as the latter splits
 * at the first dot without checking again. SqlScriptStart takes each column's type from
 * ColumnType, which drops NOT NULL for columns the lists never fill.
 */
#include "engine/formats/SqlDialect.h"

#include "engine/common/OptionError.h"

#include "classlib/core/Text.h"

#include <algorithm>

namespace {

// The longest MySQL VARCHAR that an index takes whole: InnoDB keys hold 3,072 bytes, four a
// character in utf8mb4. A longer column is LONGTEXT.
constexpr std::size_t kLongestMySqlVarchar = 768;

// Doubling the quote character is how a quoted identifier carries it: a"b becomes "a""b", and a`b
// becomes `a``b`.
std::string Quoted(std::string_view part, char quote) {
  std::string quoted(1, quote);
  for (const char c : part) {
    if (c == quote) {
      quoted += quote;
    }
    quoted += c;
  }
  return quoted + quote;
}

void CheckNamePart(SqlDialect dialect, std::string_view part) {
  const std::string shown = "'" + std::string(part) + "'";
  // Runs after the split at the dot, so "", "a." and ".b" all fail here.
  if (part.empty()) {
    throw EOptionError("table", "give NAME or SCHEMA.NAME, with no empty part");
  }
  if (dialect == SqlDialect::MySql) {
    // MySQL's limit counts characters, not bytes.
    if (Utf8CharacterCount(part) > 64) {
      throw EOptionError("table", shown + " has " + IntToStr(Utf8CharacterCount(part)) +
                        " characters; MySQL takes names of up to 64");
    }
    if (part.back() == ' ') {
      throw EOptionError("table", shown + " ends with a space, which MySQL names cannot");
    }
    // A UTF-8 lead byte of 0xF0 or more starts a four-byte sequence, a character beyond U+FFFF;
    // the name has already passed the UTF-8 check, so this test alone finds them.
    if (std::any_of(part.begin(), part.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0xF0; })) {
      throw EOptionError("table", shown +
                        " has a character beyond U+FFFF, which MySQL names cannot hold");
    }
  } else if (dialect != SqlDialect::Sqlite && part.size() > 63) {
    throw EOptionError("table", shown + " is " + IntToStr(part.size()) +
                      " bytes long; PostgreSQL takes names of up to 63 bytes");
  }
}

std::string TypeOfValues(SqlDialect dialect, Column column, const ValueBytes& bytes) {
  if (column == Column::Id) {
    return "BIGINT PRIMARY KEY";
  }
  if (column == Column::Key) {
    if (dialect != SqlDialect::MySql) {
      return "TEXT PRIMARY KEY";
    }
    // The max with 1 keeps the length at least 1: a longest of 0 gives VARCHAR(1).
    const std::uint64_t longest = std::max<std::uint64_t>(bytes.longestCharacters, 1);
    // Unlike other text, a key cannot fall back to LONGTEXT, since it carries the primary key; a
    // longer key is refused instead.
    if (longest > kLongestMySqlVarchar) {
      throw EOptionError("keys", "a key of " + IntToStr(static_cast<std::int64_t>(longest)) +
                                     " characters is longer than a MySQL key can be (" +
                                     IntToStr(static_cast<std::int64_t>(kLongestMySqlVarchar)) +
                                     ")");
    }
    return "VARCHAR(" + IntToStr(static_cast<std::int64_t>(longest)) + ") PRIMARY KEY";
  }
  // Every field type but Text returns a fixed type here; only Text falls through to the sizing
  // below.
  switch (FieldOf(column).type) {
  case FieldType::Integer:
    return "INTEGER NOT NULL";
  case FieldType::Decimal:
    return "NUMERIC(9,6) NOT NULL";
  case FieldType::Date:
    return "DATE NOT NULL";
  case FieldType::Uuid:
    return dialect == SqlDialect::PostgreSql ? "UUID NOT NULL"
           : dialect == SqlDialect::MySql    ? "CHAR(36) NOT NULL"
                                             : "TEXT NOT NULL";
  case FieldType::Text:
    break;
  }
  if (dialect != SqlDialect::MySql) {
    return "TEXT NOT NULL";
  }
  const std::uint64_t longest = std::max<std::uint64_t>(bytes.longestCharacters, 1);
  // Example: a longest value of 40 characters gives VARCHAR(40) NOT NULL; 769 gives LONGTEXT NOT
  // NULL.
  return longest <= kLongestMySqlVarchar ? "VARCHAR(" + IntToStr(static_cast<std::int64_t>(longest)) + ") NOT NULL"
                                         : std::string("LONGTEXT NOT NULL");
}

// A column the lists give no value (NULL in every row) may be NULL; every other is NOT NULL.
std::string ColumnType(SqlDialect dialect, Column column, const ValueBytes& bytes) {
  std::string type = TypeOfValues(dialect, column, bytes);
  if (bytes.none) {
    // Cuts the last nine bytes, the " NOT NULL" that the field types end with, so that every row's
    // NULL fits the column.
    type.erase(type.size() - std::string_view(" NOT NULL").size());
  }
  return type;
}

} // namespace

SqlDialect ParseSqlDialect(std::string_view name) {
  if (name == "postgresql") {
    return SqlDialect::PostgreSql;
  }
  // MariaDB takes the MySQL dialect unchanged.
  if (name == "mysql" || name == "mariadb") {
    return SqlDialect::MySql;
  }
  if (name == "sqlite") {
    return SqlDialect::Sqlite;
  }
  throw EOptionError("dialect", "'" + std::string(name) +
                    "' is not one of postgresql, mysql, mariadb, sqlite");
}

void CheckTableName(SqlDialect dialect, std::string_view table) {
  if (const std::size_t bad = FirstInvalidUtf8Byte(table); bad != std::string_view::npos) {
    // The position is reported counting from 1.
    throw EOptionError("table", "byte " + IntToStr(static_cast<std::int64_t>(bad) + 1) +
                      " is not UTF-8");
  }
  // Refuses the C0 controls and DEL (0x7F).
  if (std::any_of(table.begin(), table.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
    throw EOptionError("table", "the name holds a control character");
  }
  const std::size_t dot = table.find('.');
  // One dot at most, so a name part can never hold a dot itself.
  if (dot != std::string_view::npos && table.find('.', dot + 1) != std::string_view::npos) {
    throw EOptionError("table", "give NAME or SCHEMA.NAME, with one dot at most");
  }
  // With no dot, substr(0, npos) is the whole name, checked as one part.
  CheckNamePart(dialect, table.substr(0, dot));
  if (dot != std::string_view::npos) {
    CheckNamePart(dialect, table.substr(dot + 1));
  }
}

std::string QuoteSqlName(SqlDialect dialect, std::string_view name) {
  // MySQL quotes with backticks; every other dialect with double quotes.
  const char quote = dialect == SqlDialect::MySql ? '`' : '"';
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) {
    return Quoted(name, quote);
  }
  // Quotes schema and name separately: a.b becomes "a"."b", not "a.b".
  return Quoted(name.substr(0, dot), quote) + "." + Quoted(name.substr(dot + 1), quote);
}

std::string SqlColumnList(SqlDialect dialect, const std::vector<Column>& columns) {
  std::string list;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    list += (i == 0 ? "" : ", ") + QuoteSqlName(dialect, ColumnName(columns[i]));
  }
  return list;
}

std::string SqlScriptStart(SqlDialect dialect, std::string_view table,
                           const std::vector<Column>& columns,
                           const std::vector<ValueBytes>& columnBytes) {
  std::string create = "CREATE TABLE IF NOT EXISTS " + QuoteSqlName(dialect, table) + " (";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Puts each column on its own indented line after the opening parenthesis.
    create += i == 0 ? "\n  " : ",\n  ";
    create += QuoteSqlName(dialect, ColumnName(columns[i])) + " " +
              ColumnType(dialect, columns[i], columnBytes[static_cast<std::size_t>(columns[i])]);
  }
  create += "\n)";
  switch (dialect) {
  // The standard dialect gets only BEGIN and the CREATE, with no client commands.
  case SqlDialect::Standard:
    return "BEGIN;\n" + create + ";\n";
  case SqlDialect::PostgreSql:
    // psql stops at the first error and exits non-zero; the open transaction is rolled back.
    return "\\set ON_ERROR_STOP on\nSET client_encoding = 'UTF8';\n"
           "SET standard_conforming_strings = on;\nBEGIN;\n" +
           create + ";\n";
  case SqlDialect::MySql:
    // CREATE TABLE commits by itself in MySQL, so it comes before the transaction.
    return "SET NAMES utf8mb4;\n" + create +
           " DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin;\nSTART TRANSACTION;\n";
  case SqlDialect::Sqlite:
    // sqlite3 stops at the first error instead of committing the rows around it.
    return ".bail on\nBEGIN;\n" + create + ";\n";
  }
  // Reached only by a value outside the four listed dialects; it gets the bare CREATE without
  // transaction or semicolon.
  return create;
}

// One COMMIT closes both BEGIN and MySQL's START TRANSACTION.
std::string SqlScriptEnd() { return "COMMIT;\n"; }
