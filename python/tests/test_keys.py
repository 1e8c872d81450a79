"""The people of keys under a secret: the golden file's, as Person, columns and DataFrame, and
mask() on a DataFrame, which keeps everything it is not asked to replace."""
import datetime
import math

import pytest

import golden
import varnex

SECRET = "correct horse battery staple"


def generator(case):
    return varnex.Generator(varnex.Lists.from_folder(golden.folder(case)), secret=case["secret"],
                            as_of=case["as_of"], unique_emails=case.get("unique_emails", False),
                            fictional_phones=case.get("fictional_phones", False))


def as_json(name, value):
    """A Person's value as varnex-batch's JSON has it."""
    return value.isoformat() if isinstance(value, datetime.date) else value


@pytest.mark.parametrize("case", golden.keyed_cases(), ids=lambda c: c["lists"])
def test_the_golden_people_of_keys(case):
    made = generator(case)
    keys = [person["key"] for person in case["people"]]
    columns = made.people_for(keys, fields="all")
    assert list(columns)[:2] == ["key", "sex"]
    for i, expected in enumerate(case["people"]):
        person = made.person_for(expected["key"])
        for name, value in expected.items():
            if name != "key":
                assert as_json(name, getattr(person, name)) == value, name
                assert as_json(name, columns[name][i]) == value, name
    frame = made.people_for(keys, fields="first_name,birth_date,latitude", frame=True)
    assert list(frame.columns) == ["key", "first_name", "birth_date", "latitude"]
    assert list(frame["key"]) == keys
    assert str(frame["birth_date"].dtype) == "datetime64[ns]"


def test_mask_replaces_only_what_it_is_asked_and_keeps_the_frame():
    pandas = pytest.importorskip("pandas")
    frame = pandas.DataFrame({
        "id": [1, 2, 3, 4, 5],
        "email": ["a@real.example", None, "b@real.example", "a@real.example", 7],
        "name": ["Qxzv Jxwq", "Zvqx", "", None, "Wqjx"],
        "phone": ["555-1111", "555-2222", "555-3333", "555-4444", math.nan],
        "spend": [1.5, 2.5, 3.5, 4.5, 5.5],
    })
    before = frame.copy()
    made = varnex.Generator(secret=SECRET, country="fr", as_of="2026-06-15")
    masked = made.mask(frame, key="email",
                       replace={"name": "{first_name} {last_name}", "phone": "phone"})
    pandas.testing.assert_frame_equal(frame, before)
    pandas.testing.assert_frame_equal(masked[["id", "email", "spend"]],
                                      frame[["id", "email", "spend"]])
    keys = ["a@real.example", "", "b@real.example", "a@real.example", "7"]
    people = [made.person_for(key) for key in keys]
    assert list(masked["name"]) == ["%s %s" % (people[0].first_name, people[0].last_name),
                                    "%s %s" % (people[1].first_name, people[1].last_name), "",
                                    None,
                                    "%s %s" % (people[4].first_name, people[4].last_name)]
    assert list(masked["phone"][:4]) == [p.phone for p in people[:4]]
    assert math.isnan(masked["phone"][4])
    assert masked["name"][0] != frame["name"][0]


def test_keys_need_a_secret_of_sixteen_bytes():
    with pytest.raises(ValueError, match="give at least 16"):
        varnex.Generator(secret=b"fifteen bytes!!")
    with pytest.raises(ValueError, match="give Generator\\(secret=...\\)"):
        varnex.Generator().person_for("a")
    made = varnex.Generator(secret=SECRET)
    assert SECRET not in repr(made)
    with pytest.raises(KeyError, match="no column 'mail'"):
        made.mask(pytest.importorskip("pandas").DataFrame({"email": ["a"]}), key="mail",
                  replace={})
    with pytest.raises(ValueError, match="unknown field 'nickname'"):
        made.mask(pytest.importorskip("pandas").DataFrame({"email": ["a"], "n": ["b"]}),
                  key="email", replace={"n": "nickname"})
