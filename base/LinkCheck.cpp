// The body of every layer's link check: the library under test is linked in
// whole, so any symbol it needs from a layer it does not declare is missing.
int main()
{
    return 0;
}
