#pragma once

#include "engine/lists/ValueBytes.h"
#include "engine/person/Columns.h"

#include <string>
#include <string_view>
#include <vector>

// The database an SQL script is written for. Standard is the SQL that PostgreSQL and SQLite
// both read, with no client commands in it.
enum class SqlDialect { Standard, PostgreSql, MySql, Sqlite };

// postgresql, mysql (or mariadb), sqlite; raises EOptionError for any other name.
SqlDialect ParseSqlDialect(std::string_view name);

// Raises EOptionError unless table is NAME or SCHEMA.NAME in UTF-8, without control
// characters, each part within the dialect's limits (PostgreSQL and the standard dialect 63
// bytes, MySQL 64 characters of the Basic Multilingual Plane and no trailing space).
void CheckTableName(SqlDialect dialect, std::string_view table);

// A column or table name as the dialect quotes it: "a""b", or `a``b` for MySQL; SCHEMA.NAME
// part by part. The name must have passed CheckTableName.
std::string QuoteSqlName(SqlDialect dialect, std::string_view name);

// The table's columns, in this order, as "name", "name", ... in the dialect's quoting.
std::string SqlColumnList(SqlDialect dialect, const std::vector<Column>& columns);

// What comes before the rows: client settings, the transaction's start and the table created
// if it is missing, with a key on id, birth_date a DATE and text sized for every value the lists
// can make.
std::string SqlScriptStart(SqlDialect dialect, std::string_view table,
                           const std::vector<Column>& columns,
                           const std::vector<ValueBytes>& columnBytes);

// What ends the transaction.
std::string SqlScriptEnd();
